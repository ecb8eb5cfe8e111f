#include "platform/text/Shaper.hpp"

#include "platform/text/Font.hpp"
#include "platform/text/Typeface.hpp"
#include "platform/text/Unicode.hpp"

#include <memory>
#include <raqm.h>
#include <span>
#include <stdexcept>

namespace {

constexpr float kUnitsPerEm = Typeface::kPixelsPerEm * 64.0f;

bool IsLetterOrDigit(char32_t character) {
    return Unicode::IsLeftToRightLetter(character) || Unicode::IsRightToLeftLetter(character) ||
           (character >= U'0' && character <= U'9');
}

/// Joiners, spaces and punctuation stay in the typeface before them: a change of typeface ends a shaping run.
std::vector<const Typeface*> ChooseTypefaces(const Font& font, std::u32string_view line) {
    std::vector<const Typeface*> typefaces;
    typefaces.reserve(line.size());
    for (const char32_t character : line) {
        const Typeface* previous = typefaces.empty() ? nullptr : typefaces.back();
        const bool follows = previous != nullptr && !IsLetterOrDigit(character) &&
                             (Unicode::IsFormatControl(character) || previous->Has(character));
        typefaces.push_back(follows ? previous : &font.TypefaceFor(character));
    }
    return typefaces;
}

}  // namespace

std::vector<ShapedGlyph> ShapeLine(const Font& font, std::u32string_view line, bool rightToLeft) {
    if (line.empty()) {
        return {};
    }
    const std::vector<const Typeface*> typefaces = ChooseTypefaces(font, line);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), rightToLeft ? "fa" : "en", 0, characters.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (size_t i = 0; i < typefaces.size(); ++i) {
        raqm_set_freetype_face_range(shaper.get(), typefaces[i]->Handle(), i, 1);
    }
    if (!raqm_layout(shaper.get())) {
        throw std::runtime_error("Cannot shape \"" + Unicode::Encode(line) + "\"");
    }

    size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        glyphs.push_back({.typeface = typefaces[glyph.cluster],
                          .index = glyph.index,
                          .character = static_cast<int>(glyph.cluster),
                          .advance = static_cast<float>(glyph.x_advance) / kUnitsPerEm,
                          .offset = Vector2(glyph.x_offset, glyph.y_offset) / kUnitsPerEm});
    }
    return glyphs;
}
