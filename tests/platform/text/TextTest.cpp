/*
 * Checks how a Text turns its string into shown characters and a mesh, and how that mesh reaches
 * the screen. The first tests read ShownText and Mesh directly, covering digits, colour tags and
 * when the mesh is rebuilt. The pixel tests put a text in the world before a camera and compare a
 * row of samples, where R and W stand for red and white, a dot for nothing drawn and a question
 * mark for a mixed colour.
 */
#include "platform/render/Camera.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "support/PixelTest.hpp"

namespace {

using TextTest = GameTest;
using TextPixelTest = PixelTest;

TEST_F(TextTest, DigitsFollowTheLanguageExceptInLatinWords) {
    Text& text = Spawn<Text>();
    text.text = "x3 80% Sara007 <color=#102030>12</color>";
    // A lone x doesn't shield its digit, but the word Sara does. The percent sign changes along
    // with the digits, and the colour tag is gone from the result.
    EXPECT_EQ(text.ShownText(), "x۳ ۸۰٪ Sara007 ۱۲");

    Localization::SetLanguage(Localization::kEnglish);
    EXPECT_EQ(text.ShownText(), "x3 80% Sara007 12");
}

TEST_F(TextTest, ColourTagsColourTheirCharactersAndOtherBracketsAreText) {
    Text& text = Spawn<Text>();
    text.text = "a<color=#FF0000>b</color>c <color=#red> </color>";
    // "#red" is no colour, so that tag and the closing one after it stay as text.
    EXPECT_EQ(text.ShownText(), "abc <color=#red> </color>");
    // Indices count shown characters, not those of the source string: b is 1, c is 2 and the space
    // is 3.
    EXPECT_EQ(text.Mesh().GlyphsOf(1)[0].colors[0], Color::Hex(0xFF0000));
    EXPECT_EQ(text.Mesh().GlyphsOf(2)[0].colors[0], Color::White());
    EXPECT_FALSE(text.Mesh().characters[3].IsVisible());
}

TEST_F(TextTest, TheMeshIsRebuiltOnlyWhenItMust) {
    Text& text = Spawn<Text>();
    int builds = 0;
    text.PreRender.Add(text, [&] { ++builds; });
    const auto rebuilds = [&](const Action& change) {
        // Settles whatever is still pending from the spawn or an earlier change, so that the count
        // covers this change alone.
        text.Mesh();
        builds = 0;
        change();
        text.Mesh();
        return builds > 0;
    };
    EXPECT_TRUE(rebuilds([&] { text.text = "Go"; }));
    EXPECT_TRUE(rebuilds([&] { text.Rect().SetSize({300, 80}); }));
    EXPECT_TRUE(rebuilds([&] { text.format.fontSize = 30; }));
    EXPECT_TRUE(rebuilds([&] { text.color = Color::Black(); }));
    EXPECT_FALSE(rebuilds([&] { text.SetAlpha(0.5f); }));
    EXPECT_FALSE(rebuilds([&] { text.Object().SetLocalScale(2); }));
}

TEST_F(TextPixelTest, WorldTextKeepsHardEdgesWhenMagnified) {
    AttachMainCamera(SceneObject::Create("Camera"), 1);
    Text& text = AddWorldText(SceneObject::Create("Sign"), "Text", {4, 4}, 300);
    text.text = "I";
    text.effects = {.outline = Color::Hex(0xFF0000), .outlineWidth = 0.05f};
    StepFrames();

    // Background, red outline, white stem, outline, background. Each edge may blur over one sample
    // at most, so soft edges would fail the match.
    EXPECT_THAT(Look(15, 1).front(), testing::MatchesRegex(R"(\.+\??R+\??W+\??R+\??\.+)"));
}

TEST_F(TextPixelTest, WhatIsChangedInTheMeshOrTheTextIsDrawnInTheNextFrame) {
    AttachMainCamera(SceneObject::Create("Camera"), 1);
    Text& text = AddWorldText(SceneObject::Create("Sign"), "Text", {4, 4}, 300);
    text.text = "I";
    StepFrames();
    EXPECT_THAT(Look(15, 1).front(), testing::MatchesRegex(R"(\.+\??W+\??\.+)"));

    // Colours written straight into the mesh are drawn as they are. The change of text below
    // rebuilds the mesh, and an empty text leaves nothing to draw.
    for (TextMesh::Glyph& glyph : text.Mesh().glyphs) {
        glyph.colors.fill(Color::Hex(0xFF0000));
    }
    EXPECT_THAT(Look(15, 1).front(), testing::MatchesRegex(R"(\.+\??R+\??\.+)"));
    text.text = "";
    EXPECT_THAT(Look(15, 1).front(), testing::MatchesRegex(R"(\.+)"));
}

}  // namespace
