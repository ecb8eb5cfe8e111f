#pragma once

#include "platform/core/Math.hpp"
#include "platform/text/Shaper.hpp"
#include "platform/text/TextAlignment.hpp"

#include <string>
#include <vector>

/// How a text is to sit in its box.
struct TextFormat {
    float fontSize = 48;
    /// When above zero, the text shrinks as far as this to fit the box.
    float minFontSize = 0;
    float lineSpacing = 1;
    bool wrap = true;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    bool operator==(const TextFormat&) const = default;
};

/// Where the glyphs of a text go, measured from the bottom left corner of its box.
struct PlacedText {
    struct Glyph {
        const Typeface* typeface = nullptr;
        unsigned index = 0;
        int character = 0;
        int line = 0;
        Vector2 origin{0};
    };

    struct Line {
        /// Its characters, without the spaces at its end.
        int begin = 0;
        int end = 0;
        float left = 0;
        float width = 0;
        float baseline = 0;
    };

    float fontSize = 0;
    /// In reading order.
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    /// False when the text sticks out of the box even at its smallest size.
    bool fits = true;
};

/// A text measured once, which can then be broken into lines and placed in any box. It needs no display.
class TextLayout {
public:
    /// A paragraph reads in the direction of its first letter; with `preferRightToLeft`, any right-to-left letter in
    /// it decides. Bare numbers always read from the left.
    TextLayout(const Font& font, std::u32string text, bool preferRightToLeft);

    /// The size of the text at its full font size, wrapped at `width` if the format wraps.
    Vector2 Measure(const TextFormat& format, float width) const;
    PlacedText Place(const TextFormat& format, Vector2 box) const;
    int CharacterCount() const { return static_cast<int>(text_.size()); }

private:
    struct Span {
        int begin = 0;
        int end = 0;
        bool rightToLeft = false;
    };

    struct Lines {
        std::vector<Span> spans;
        bool splitsWord = false;
    };

    void AddParagraph(int begin, int end, bool preferRightToLeft);
    Lines Break(const TextFormat& format, float widthInEms) const;
    void BreakParagraph(const Span& paragraph, float widthInEms, Lines& lines) const;
    Vector2 SizeInEms(const Lines& lines, const TextFormat& format) const;
    bool Fits(const TextFormat& format, float fontSize, Vector2 box) const;
    float FittingFontSize(const TextFormat& format, Vector2 box) const;
    void PlaceLine(const Span& span, TextAlignment alignment, float boxWidth, float baseline, PlacedText& placed) const;
    float Width(int begin, int end) const { return pen_[end] - pen_[begin]; }
    std::u32string_view View(int begin, int end) const;

    const Font* font_;
    std::u32string text_;
    std::vector<Span> paragraphs_;
    /// The summed advances of the characters before each one, in ems.
    std::vector<float> pen_;
    float linePitch_ = 0;
    float middle_ = 0;
};
