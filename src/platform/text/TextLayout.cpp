/*
 * Measures a text once in ems, then breaks it into lines and places it for a given format and box.
 * The constructor shapes each paragraph and turns the advances into running sums, so the width of
 * a stretch is one subtraction. Measure and Place share the line breaking; Place first searches
 * for a font size, then shapes each line anew to position its glyphs. Heights grow upwards from
 * the bottom of the box.
 */
#include "platform/text/TextLayout.hpp"

#include "platform/text/Font.hpp"
#include "platform/text/Typeface.hpp"
#include "platform/text/Unicode.hpp"

#include <algorithm>
#include <numeric>

namespace {

/// In ems. One line is equally high in every script, so a label made for one language fits the other.
constexpr float kLineHeight = 1.2f;

/// In ems. A box sized to a measured text must hold it in spite of rounding.
constexpr float kSlack = 0.002f;

// Each step halves the range, so eight leave 1/256 of it: between 24 and 48, that is less than
// 0.1.
constexpr int kFitSearchSteps = 8;

bool ReadsRightToLeft(std::u32string_view paragraph, bool preferRightToLeft) {
    for (const char32_t character : paragraph) {
        if (Unicode::IsRightToLeftLetter(character)) {
            return true;
        }
        if (!preferRightToLeft && Unicode::IsLeftToRightLetter(character)) {
            return false;
        }
    }
    return false;
}

/// The share of the spare width that lies left of a line.
float LeftShare(TextAlignment alignment, bool rightToLeft) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Right:
            return 1;
        case TextAlignment::Start:
            return rightToLeft ? 1 : 0;
        case TextAlignment::End:
            return rightToLeft ? 0 : 1;
        case TextAlignment::Center:
            break;
    }
    return 0.5f;
}

/// The share of the spare height that lies above the text.
float TopShare(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top:
            return 0;
        case VerticalAlignment::Bottom:
            return 1;
        case VerticalAlignment::Middle:
            break;
    }
    return 0.5f;
}

}  // namespace

// Keeps a pointer to `font`, which must outlive the layout. `pen_` can be sized from the moved
// text only because `text_` is declared before it.
TextLayout::TextLayout(const Font& font, std::u32string text, bool preferRightToLeft)
    : font_(&font), text_(std::move(text)), pen_(text_.size() + 1) {
    for (size_t begin = 0; begin < text_.size();) {
        // Without another newline, the end of the text is taken. "a\n\nb" gives the spans 0 to 1,
        // 2 to 2 and 3 to 4, the empty one being a blank line. A newline at the very end adds no
        // line.
        const size_t end = std::min(text_.find(U'\n', begin), text_.size());
        AddParagraph(static_cast<int>(begin), static_cast<int>(end), preferRightToLeft);
        begin = end + 1;
    }
    std::partial_sum(pen_.begin(), pen_.end(), pen_.begin());

    // Persian letters hang lower and need more room between lines than Latin ones and digits.
    const auto letter = std::ranges::find_if(text_, Unicode::IsRightToLeftLetter);
    const Typeface::Metrics& metrics = font.TypefaceFor(letter != text_.end() ? *letter : U'A').GetMetrics();
    linePitch_ = metrics.linePitch;
    middle_ = metrics.middle;
}

void TextLayout::AddParagraph(int begin, int end, bool preferRightToLeft) {
    const bool rightToLeft = ReadsRightToLeft(View(begin, end), preferRightToLeft);
    paragraphs_.push_back({begin, end, rightToLeft});
    for (const ShapedGlyph& glyph : ShapeLine(*font_, View(begin, end), rightToLeft)) {
        // Stored one place further on, so that once the constructor has summed them, `pen_[i]` is
        // the width before character i: advances of 0.5 and 0.6 become 0, 0.5, 1.1. Newlines keep
        // zero width.
        pen_[begin + glyph.character + 1] += glyph.advance;
    }
}

std::u32string_view TextLayout::View(int begin, int end) const {
    return std::u32string_view(text_).substr(begin, end - begin);
}

TextLayout::Lines TextLayout::Break(const TextFormat& format, float widthInEms) const {
    // A width of zero or less means no limit, not the narrowest wrapping.
    if (!format.wrap || widthInEms <= 0) {
        return {paragraphs_};
    }
    Lines lines;
    for (const Span& paragraph : paragraphs_) {
        BreakParagraph(paragraph, widthInEms + kSlack, lines);
    }
    return lines;
}

// Fills a line until the next character would overflow it, then cuts after the last whole word.
// With characters 1 em wide and room for 3, "aa bb" overflows at index 3: 0 to 2 becomes a line,
// the next begins at 3, and the space belongs to neither.
void TextLayout::BreakParagraph(const Span& paragraph, float widthInEms, Lines& lines) const {
    const auto isSpace = [&](int index) { return Unicode::IsBreakingSpace(text_[index]); };
    int begin = paragraph.begin;
    int lastWordEnd = begin;
    int wordBegin = begin;
    for (int i = begin; i < paragraph.end; ++i) {
        if (isSpace(i)) {
            lastWordEnd = i > begin && !isSpace(i - 1) ? i : lastWordEnd;
            wordBegin = i + 1;
            continue;
        }
        if (lastWordEnd > begin && Width(begin, i + 1) > widthInEms) {
            lines.spans.push_back({begin, lastWordEnd, paragraph.rightToLeft});
            begin = wordBegin;
        }
        // A word too wide for a line of its own is cut here. `i > begin` leaves at least one
        // character on each line, however narrow the box.
        if (i > begin && Width(begin, i + 1) > widthInEms) {
            lines.spans.push_back({begin, i, paragraph.rightToLeft});
            lines.splitsWord = true;
            begin = i;
        }
    }
    const bool endsInSpaces = wordBegin == paragraph.end;
    lines.spans.push_back({begin, endsInSpaces ? std::max(begin, lastWordEnd) : paragraph.end, paragraph.rightToLeft});
}

Vector2 TextLayout::SizeInEms(const Lines& lines, const TextFormat& format) const {
    if (lines.spans.empty()) {
        return Vector2(0);
    }
    float width = 0;
    for (const Span& span : lines.spans) {
        width = std::max(width, Width(span.begin, span.end));
    }
    return {width, kLineHeight + static_cast<float>(lines.spans.size() - 1) * linePitch_ * format.lineSpacing};
}

Vector2 TextLayout::Measure(const TextFormat& format, float width) const {
    if (format.fontSize <= 0) {
        return Vector2(0);
    }
    return SizeInEms(Break(format, width / format.fontSize), format) * format.fontSize;
}

// A split word counts as not fitting, so the search prefers a smaller size to cutting a word.
bool TextLayout::Fits(const TextFormat& format, float fontSize, Vector2 box) const {
    const Vector2 room = box / fontSize;
    const Lines lines = Break(format, room.x);
    const Vector2 size = SizeInEms(lines, format);
    return !lines.splitsWord && size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

float TextLayout::FittingFontSize(const TextFormat& format, Vector2 box) const {
    float fitting = format.minFontSize;
    float tooLarge = format.fontSize;
    if (fitting <= 0 || fitting >= tooLarge || Fits(format, tooLarge, box)) {
        return tooLarge;
    }
    // `tooLarge` stays at a size that failed, `fitting` at one that passed. If none passes, the
    // minimum is returned untested, which is why Place asks `Fits` again.
    for (int step = 0; step < kFitSearchSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (Fits(format, size, box) ? fitting : tooLarge) = size;
    }
    return fitting;
}

PlacedText TextLayout::Place(const TextFormat& format, Vector2 box) const {
    PlacedText placed;
    if (format.fontSize <= 0) {
        return placed;
    }
    placed.fontSize = FittingFontSize(format, box);
    placed.fits = Fits(format, placed.fontSize, box);

    const Lines lines = Break(format, box.x / placed.fontSize);
    const float spareHeight = box.y - SizeInEms(lines, format).y * placed.fontSize;
    const float top = box.y - spareHeight * TopShare(format.verticalAlignment);
    // The first line's middle lies half a line height below the top, and its baseline `middle_`
    // lower still: with 0.35, that is 0.95 ems, or 45.6 at size 48.
    float baseline = top - (kLineHeight / 2 + middle_) * placed.fontSize;
    for (const Span& span : lines.spans) {
        PlaceLine(span, format.alignment, box.x, baseline, placed);
        baseline -= linePitch_ * format.lineSpacing * placed.fontSize;
    }
    // Lines are laid out from left to right, so right-to-left text needs sorting into reading
    // order. Stability keeps the glyphs of one character in their order.
    std::ranges::stable_sort(placed.glyphs, {}, &PlacedText::Glyph::character);
    return placed;
}

void TextLayout::PlaceLine(const Span& span, TextAlignment alignment, float boxWidth, float baseline,
                           PlacedText& placed) const {
    // Directions are resolved line by line, after breaking; otherwise a Persian paragraph would start on its last line.
    const std::vector<ShapedGlyph>& glyphs = ShapeLine(*font_, View(span.begin, span.end), span.rightToLeft);
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        width += glyph.advance * placed.fontSize;
    }
    const float left = (boxWidth - width) * LeftShare(alignment, span.rightToLeft);

    Vector2 pen(left, baseline);
    for (const ShapedGlyph& glyph : glyphs) {
        placed.glyphs.push_back({.typeface = glyph.typeface,
                                 .index = glyph.index,
                                 .character = span.begin + glyph.character,
                                 .line = static_cast<int>(placed.lines.size()),
                                 .origin = pen + glyph.offset * placed.fontSize});
        pen.x += glyph.advance * placed.fontSize;
    }
    // Added after its glyphs, which take the count of lines so far as their line's index.
    placed.lines.push_back({span.begin, span.end, left, width, baseline});
}
