/*
 * Checks the shipped Persian and English term files against each other and against the default
 * font, then the lookup that turns a term and its parameters into shown text. The fixture defines
 * Test/Greeting in both languages before each test, so the lookup and label tests don't hang on
 * shipped wording, while Shipped parses the real asset files. Tests begin in Persian and switch
 * with SetLanguage where they need English. A test that provokes a failure on purpose names it
 * with ExpectFailure right after the calls that cause it.
 */
#include "platform/core/Paths.hpp"
#include "platform/text/Font.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/TermTable.hpp"
#include "platform/text/Text.hpp"
#include "platform/text/TextLayout.hpp"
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
        // A set, so a translation may repeat or reorder its placeholders and still match. Each
        // entry runs from the opening brace up to but not including the closing one: "Hello
        // {[NAME]}" gives "{[NAME]". With no closing brace, the entry takes the rest of the text.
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
        // Fatal, because english.at(term) below would throw for a missing term.
        ASSERT_TRUE(english.contains(term)) << term << " has no English text";
        EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.at(term))) << term;
    }
    // The first loop can't see terms that exist in English alone. Placeholders need no second
    // look, since shared terms were compared there.
    for (const auto& [term, text] : english) {
        EXPECT_TRUE(persian.contains(term)) << term << " has no Persian text";
    }
}

TEST_F(LocalizationTest, APersianYehThatEndsAWordIsDrawnWithoutItsDots) {
    constexpr char32_t kYeh = U'ی';
    // The glyph of a word's last letter, alone and joined to the letter before it.
    const auto lastGlyphOf = [](std::string_view utf8) {
        const std::u32string word = Unicode::Decode(utf8);
        const PlacedText placed = TextLayout(Font::Default(), word, true).Place({.wrap = false}, {4000, 200});
        const int last = static_cast<int>(word.size()) - 1;
        const auto found = std::ranges::find(placed.glyphs, last, &PlacedText::Glyph::character);
        // A lambda that returns a value can't use a fatal assertion, so it records the failure and
        // still has to return some index.
        if (found == placed.glyphs.end()) {
            ADD_FAILURE() << "no glyph draws the last letter of " << utf8;
            return 0u;
        }
        return found->index;
    };
    // Both shapes a yeh may take at the end of a word: standing alone, and joined to the letter
    // before it. A yeh that joins onwards has another glyph, which is not in this set.
    const std::set<unsigned> endForms{lastGlyphOf("ی"), lastGlyphOf("بی")};
    const auto isMark = [](char32_t c) { return (c >= U'\u064B' && c <= U'\u065F') || c == U'\u0670'; };

    for (const auto& [term, utf8] : Shipped(kPersian)) {
        const std::u32string text = Unicode::Decode(utf8);
        const PlacedText placed = TextLayout(Font::Default(), text, true).Place({.wrap = false}, {40000, 2000});
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::size_t next = i + 1;
            // Vowel marks sit on the yeh without ending the word, so the letter that decides is
            // the first one after them.
            while (next < text.size() && isMark(text[next])) {
                ++next;
            }
            // A space, a digit or a zero-width non-joiner ends the word here, but a zero-width
            // joiner (U+200D) doesn't, as it asks for the joined shape.
            const bool endsAWord =
                next == text.size() || (!Unicode::IsRightToLeftLetter(text[next]) && text[next] != U'\u200D');
            if (text[i] != kYeh || !endsAWord) {
                continue;
            }
            for (const PlacedText::Glyph& glyph : placed.glyphs) {
                EXPECT_TRUE(glyph.character != static_cast<int>(i) || endForms.contains(glyph.index))
                    << term << ": the yeh at " << i << " joins what follows it";
            }
        }
    }
}

TEST_F(LocalizationTest, EveryShippedCharacterCanBeDrawnWithTheLettersAndQuotesOfItsLanguage) {
    for (const char* language : kLanguages) {
        for (const auto& [term, text] : Shipped(language)) {
            for (const char32_t character : Unicode::Decode(text)) {
                const bool needsNoGlyph = character == U'\n' || Unicode::IsFormatControl(character);
                EXPECT_TRUE(needsNoGlyph || Font::Default().TypefaceFor(character).Has(character)) << term;
                // These look much like the Persian ی and ک but are other code points, so a text
                // that mixes them would fail comparisons and may be shaped differently.
                EXPECT_TRUE(character != U'ي' && character != U'ك') << term << " has an Arabic yeh or kaf";
                EXPECT_TRUE(character != U'\'' && character != U'"') << term << " has a straight quote";
            }
        }
    }
}

TEST_F(LocalizationTest, TermFilesReportTheirBadLines) {
    // The first equals sign splits term from text, so "1 + 1 = 2" stays whole. The backslash and n
    // become a line break, and the space and carriage return at the line's end are dropped.
    // "stray" has no equals sign, and the second "sum" doesn't replace the first.
    const TermTable table = ParseTerms("# note\r\nsum = 1 + 1 = 2\\nreally \r\nstray\nsum = 3\n", "Sample");
    EXPECT_EQ(table, (TermTable{{"sum", "1 + 1 = 2\nreally"}}));
    ExpectFailure("Sample:");
}

TEST_F(LocalizationTest, LocalParametersWinOverGlobalOnesAndValuesAreNotSearched) {
    SetLanguage(kEnglish);
    EXPECT_EQ(Translate("Test/Greeting"), "Hello {[NAME]}");
    SetGlobalParameter("NAME", "you");
    EXPECT_EQ(Translate("Test/Greeting"), "Hello you");
    // The local value wins over the global "you", and the placeholder inside it stays as written,
    // because inserted values are not searched again.
    EXPECT_EQ(Translate("Test/Greeting", {{"NAME", "{[NAME]}!"}}), "Hello {[NAME]}!");

    EXPECT_EQ(Translate("Test/Nothing"), "Test/Nothing");
    ExpectFailure("Test/Nothing");
}

TEST_F(LocalizationTest, TheChosenLanguageSurvivesARestart) {
    EXPECT_EQ(CurrentLanguage(), kPersian);
    SetLanguage(kEnglish);
    // An unknown language is reported and leaves English chosen, which is what must come back
    // after the restart.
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

    // The language changes while the label is inactive, so the label has to show the new wording
    // by the time it is active again.
    text.Object().SetActive(false);
    SetLanguage(kEnglish);
    text.Object().SetActive(true);
    EXPECT_EQ(text.text, "Hello Sara");

    // With kNoTerm the label leaves the text to others, so "42" outlives a change of language. An
    // empty term, by contrast, clears the text.
    label.SetTerm(LocalizedText::kNoTerm);
    text.text = "42";
    SetLanguage(kPersian);
    EXPECT_EQ(text.text, "42");

    label.SetTerm("");
    EXPECT_EQ(text.text, "");
}

}  // namespace
