#include "platform/core/Paths.hpp"
#include "platform/text/Font.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/TermTable.hpp"
#include "platform/text/Text.hpp"
#include "platform/text/Unicode.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Localization;

class LocalizationTest : public GameTest {
protected:
    LocalizationTest() {
        DefineTerm(kPersian, "Test/Greeting", "سلام {[NAME]}");
        DefineTerm(kEnglish, "Test/Greeting", "Hello {[NAME]}");
    }

    static TermTable Shipped(std::string_view language) {
        return ParseTerms(Paths::ReadFile(Paths::Asset(fmt::format("text/{}.txt", language))), language);
    }

    /// Both `{[NAME]}` and `{0}`.
    static std::set<std::string> PlaceholdersOf(const std::string& text) {
        std::set<std::string> found;
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            found.insert(text.substr(at, text.find('}', at) - at));
        }
        return found;
    }
};

TEST_F(LocalizationTest, BothLanguagesHaveTheSameTermsAndPlaceholders) {
    const TermTable persian = Shipped(kPersian);
    const TermTable english = Shipped(kEnglish);
    for (const auto& [term, text] : persian) {
        ASSERT_TRUE(english.contains(term)) << term << " has no English text";
        EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.at(term))) << term;
    }
    for (const auto& [term, text] : english) {
        EXPECT_TRUE(persian.contains(term)) << term << " has no Persian text";
    }
}

TEST_F(LocalizationTest, EveryShippedCharacterCanBeDrawnAndPersianIsSpeltWithPersianLetters) {
    for (const char* language : kLanguages) {
        for (const auto& [term, text] : Shipped(language)) {
            for (const char32_t character : Unicode::Decode(text)) {
                const bool needsNoGlyph = character == U'\n' || Unicode::IsFormatControl(character);
                EXPECT_TRUE(needsNoGlyph || Font::Default().TypefaceFor(character).Has(character)) << term;
                EXPECT_TRUE(character != U'ي' && character != U'ك') << term << " has an Arabic yeh or kaf";
            }
        }
    }
}

TEST_F(LocalizationTest, TermFilesReportTheirBadLines) {
    const TermTable table = ParseTerms("# note\r\nsum = 1 + 1 = 2\\nreally \r\nstray\nsum = 3\n", "Sample");
    EXPECT_EQ(table, (TermTable{{"sum", "1 + 1 = 2\nreally"}}));
    ExpectFailure("Sample:");
}

TEST_F(LocalizationTest, LocalParametersWinOverGlobalOnesAndValuesAreNotSearched) {
    SetLanguage(kEnglish);
    EXPECT_EQ(Translate("Test/Greeting"), "Hello {[NAME]}");
    SetGlobalParameter("NAME", "you");
    EXPECT_EQ(Translate("Test/Greeting"), "Hello you");
    EXPECT_EQ(Translate("Test/Greeting", {{"NAME", "{[NAME]}!"}}), "Hello {[NAME]}!");

    EXPECT_EQ(Translate("Test/Nothing"), "Test/Nothing");
    ExpectFailure("Test/Nothing");
}

TEST_F(LocalizationTest, TheChosenLanguageSurvivesARestart) {
    EXPECT_EQ(CurrentLanguage(), kPersian);
    SetLanguage(kEnglish);
    SetLanguage("Elvish");
    ExpectFailure("Elvish");
    Restart();
    EXPECT_EQ(CurrentLanguage(), kEnglish);
}

TEST_F(LocalizationTest, ALabelFollowsItsTermItsParametersAndTheLanguage) {
    Text& text = Spawn<Text>();
    auto& label = text.Object().Add<LocalizedText>("Test/Greeting");
    text.Object().Add<LocalizationParameters>().Set("NAME", "Sara");
    EXPECT_EQ(text.text, "سلام Sara");

    text.Object().SetActive(false);
    SetLanguage(kEnglish);
    text.Object().SetActive(true);
    EXPECT_EQ(text.text, "Hello Sara");

    label.SetTerm(LocalizedText::kNoTerm);
    text.text = "42";
    SetLanguage(kPersian);
    EXPECT_EQ(text.text, "42");

    label.SetTerm("");
    EXPECT_EQ(text.text, "");
}

}  // namespace
