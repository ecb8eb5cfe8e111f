/*
 * Feeds typing, keys and taps to a text field and checks the texts that it reports when editing
 * ends.
 */
#include "platform/ui/TextField.hpp"
#include "support/UiTest.hpp"

using testing::ElementsAre;

namespace {

class TextFieldTest : public UiTest {
protected:
    TextFieldTest() {
        field.onEndEdit.AddStatic([this](const std::string& text) { results.push_back(text); });
    }

    void Type(std::string_view text) {
        InputFeed::Type(text);
        StepFrames();
    }

    void Hit(Key key) {
        InputFeed::PressKey(key);
        InputFeed::ReleaseKey(key);
        StepFrames();
    }

    TextField& field = AddBox({0, 0}, {400, 100}).Add<TextField>();
    std::vector<std::string> results;
};

}  // namespace

TEST_F(TextFieldTest, ItEditsWholeCharactersUpToItsLimit) {
    field.characterLimit = 4;
    Type("unheard");
    Tap({50, 50});
    EXPECT_TRUE(Input::IsKeyboardWanted());
    // Six characters meet a limit of four, so the last two are refused. Backspace takes the
    // fourth, Home and Delete take the a, and 7 lands before the two that remain.
    Type("aنارنج");
    Hit(Key::Backspace);
    Hit(Key::Home);
    Hit(Key::Delete);
    Type("7");
    Hit(Key::Enter);
    EXPECT_THAT(results, ElementsAre("7نا"));
    EXPECT_FALSE(Input::IsKeyboardWanted());
}

TEST_F(TextFieldTest, APressElsewhereKeepsTheTextAndEscapeDropsIt) {
    field.Activate();
    Type("Mina");
    Tap({900, 900});
    field.Activate();
    Type("!!");
    Hit(Key::Escape);
    field.Deactivate();
    EXPECT_THAT(results, ElementsAre("Mina", "Mina"));
}

TEST_F(TextFieldTest, TheArrowsGoTheWayTheyPointInEitherScript) {
    for (const char* word : {"ab", "اب"}) {
        field.SetValue(word);
        field.Activate();
        // The caret starts at the end of the word. In the right-to-left word that is the left
        // edge, so Left has nowhere to go and the dash comes last.
        Hit(Key::Left);
        Type("-");
        Hit(Key::Enter);
    }
    EXPECT_THAT(results, ElementsAre("a-b", "اب-"));
}
