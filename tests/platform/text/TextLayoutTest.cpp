/*
 * Checks how text becomes placed glyphs and lines: reading direction, letter joining, choice of
 * typeface, wrapping, shrinking and measuring, plus the decoding of UTF-8 beneath it. Place
 * decodes a string into the fixture's text and lays it out with the fixture's format, which tests
 * adjust before calling it. LinesOf and VisualOrder then turn the result into strings or character
 * indices that are easy to compare.
 */
#include "platform/text/Font.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/Unicode.hpp"
#include "support/GameTest.hpp"

namespace {

using testing::ElementsAre;

class TextLayoutTest : public GameTest {
protected:
    PlacedText Place(std::string_view utf8, Vector2 box = {2000, 200}, bool preferRightToLeft = false) {
        text = Unicode::Decode(utf8);
        return TextLayout(Font::Default(), text, preferRightToLeft).Place(format, box);
    }

    // Line ranges index the text of the latest Place call, so a result must be read before the
    // next call replaces that text.
    std::vector<std::string> LinesOf(const PlacedText& placed) const {
        std::vector<std::string> lines;
        for (const PlacedText::Line& line : placed.lines) {
            lines.push_back(Unicode::Encode(text.substr(line.begin, line.end - line.begin)));
        }
        return lines;
    }

    /// The indices of the characters as they stand from left to right.
    static std::vector<int> VisualOrder(PlacedText placed) {
        const auto characterOf = &PlacedText::Glyph::character;
        // Neighbouring glyphs of one character count once, so the order lists characters rather
        // than glyphs. This has to come before the sort, while they still stand as the layout
        // listed them.
        placed.glyphs.erase(std::ranges::unique(placed.glyphs, {}, characterOf).begin(), placed.glyphs.end());
        std::ranges::sort(placed.glyphs, {}, [](const PlacedText::Glyph& glyph) { return glyph.origin.x; });
        std::vector<int> order;
        std::ranges::transform(placed.glyphs, std::back_inserter(order), characterOf);
        return order;
    }

    TextFormat format{.fontSize = 50};
    std::u32string text;
};

TEST_F(TextLayoutTest, EachRunReadsInItsOwnDirection) {
    // Without a preference the first letter sets the direction: د makes the whole line run right
    // to left. "AB ۱۲" (3 to 7) still reads left to right within it and ends up on the left, with
    // د (0) at the far right.
    EXPECT_THAT(VisualOrder(Place("در AB ۱۲")), ElementsAre(3, 4, 5, 6, 7, 2, 1, 0));
    EXPECT_THAT(VisualOrder(Place("۱۲ در")), ElementsAre(4, 3, 2, 0, 1));
    EXPECT_THAT(VisualOrder(Place("AB در")), ElementsAre(0, 1, 2, 4, 3));
    EXPECT_THAT(VisualOrder(Place("AB در", {2000, 200}, true)), ElementsAre(4, 3, 2, 0, 1));
    // No letter here sets a direction, yet the sign must stay to the left of its digits even when
    // right to left is preferred.
    EXPECT_THAT(VisualOrder(Place("+۲۵", {2000, 200}, true)), ElementsAre(0, 1, 2));
}

TEST_F(TextLayoutTest, LettersJoinUnlessANonJoinerPartsThem) {
    const auto firstGlyph = [this](std::string_view utf8) { return Place(utf8).glyphs.front().index; };
    EXPECT_NE(firstGlyph("مه"), firstGlyph("م"));
    EXPECT_EQ(firstGlyph("م\u200Cه"), firstGlyph("م"));
}

TEST_F(TextLayoutTest, EveryScriptFindsATypeface) {
    for (const PlacedText::Glyph& glyph : Place("گچ پژ (Narenj) «۳×۴»؟ +۸۰٪ ∞").glyphs) {
        // Glyph 0 is the one a font draws for characters it lacks.
        EXPECT_NE(glyph.index, 0u) << "character " << glyph.character;
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesInReadingOrder) {
    // Spaces at a break or at the end of the text belong to no line, while the blank line between
    // the two line breaks is kept as an empty one.
    EXPECT_THAT(LinesOf(Place("one two  three\n\nfour ", {220, 400})), ElementsAre("one two", "three", "", "four"));

    format.alignment = TextAlignment::Start;
    const PlacedText persian = Place("باغ نارنج زیباست", {230, 400});
    EXPECT_THAT(LinesOf(persian), ElementsAre("باغ نارنج", "زیباست"));
    EXPECT_GT(persian.lines[0].baseline, persian.lines[1].baseline);
    // Start means the right edge for Persian, so the shorter second line ends at the full box
    // width of 230. Baselines grow upwards, which is why the first line has the greater one.
    EXPECT_FLOAT_EQ(persian.lines[1].left + persian.lines[1].width, 230);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWord) {
    const PlacedText split = Place("Congratulations", {250, 400});
    EXPECT_EQ(split.lines.size(), 2u);
    EXPECT_FALSE(split.fits);

    // A minimum size lets the layout shrink the text until the word fits on one line, and the
    // width near 250 shows it shrank no further than needed. "Yes" fits already and keeps 50,
    // while a box of no size stops at the minimum of 20.
    format.minFontSize = 20;
    const PlacedText shrunk = Place("Congratulations", {250, 400});
    ASSERT_EQ(shrunk.lines.size(), 1u);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_NEAR(shrunk.lines[0].width, 250, 2);

    EXPECT_EQ(Place("Yes", {250, 400}).fontSize, 50);
    EXPECT_EQ(Place("Yes", {0, 0}).fontSize, 20);
}

TEST_F(TextLayoutTest, ABoxOfTheMeasuredSizeHoldsTheText) {
    // Leaves the layout room to shrink, so a measured size that is slightly too small would show
    // up as a font size below 50.
    format.minFontSize = 20;
    const TextLayout layout(Font::Default(), U"سه مهرهٔ هم‌رنگ را کنار هم بچین", false);
    for (const float width : {0.0f, 300.0f}) {
        const PlacedText placed = layout.Place(format, layout.Measure(format, width));
        EXPECT_TRUE(placed.fits);
        EXPECT_EQ(placed.fontSize, 50);
    }
}

TEST(UnicodeTest, MalformedBytesNeverSwallowTheTextAroundThem) {
    // 0xD8 opens a two-byte character, but z can't continue it, so it becomes one U+FFFD and z
    // survives. The stray 0x80 and the invalid 0xFF give one each, and the cut-off pair 0xE2 0x82
    // gives one together.
    EXPECT_EQ(Unicode::Decode("a\xD8z\x80\xFF\xE2\x82"), U"a\uFFFDz\uFFFD\uFFFD\uFFFD");
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(Unicode::Encode(Unicode::Decode("aگ€🍊")), "aگ€🍊");
}

}  // namespace
