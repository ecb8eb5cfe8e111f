#include "platform/text/Shaper.hpp"

#include "platform/core/RunState.hpp"
#include "platform/text/Font.hpp"
#include "platform/text/Typeface.hpp"
#include "platform/text/Unicode.hpp"

#include <functional>
#include <memory>
#include <raqm.h>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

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

std::vector<ShapedGlyph> Shape(const Font& font, std::u32string_view line, bool rightToLeft) {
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

/// The shaper prepares each typeface's tables anew for every line, which costs far more than looking a line up. And
/// every text is shaped once to be measured and again to be placed, with the same words each time a screen is built.
class ShapedLines {
public:
    const std::vector<ShapedGlyph>& Find(const Font& font, std::u32string_view line, bool rightToLeft) {
        const Key key{&font, rightToLeft, line};
        if (const auto found = lines_.find(key); found != lines_.end()) {
            return found->second;
        }
        // Counters make new lines all the time; forgetting the old ones now and then keeps the memory bounded.
        if (lines_.size() >= kMostLines) {
            lines_.clear();
        }
        std::vector<ShapedGlyph> glyphs = Shape(font, line, rightToLeft);
        return lines_.try_emplace(OwnedKey{&font, rightToLeft, std::u32string(line)}, std::move(glyphs)).first->second;
    }

private:
    static constexpr std::size_t kMostLines = 1024;

    template <class Text>
    struct KeyOf {
        const Font* font;
        bool rightToLeft;
        Text line;
    };
    using Key = KeyOf<std::u32string_view>;
    using OwnedKey = KeyOf<std::u32string>;

    struct Hash {
        using is_transparent = void;
        template <class Text>
        std::size_t operator()(const KeyOf<Text>& key) const {
            const std::size_t text = std::hash<std::u32string_view>{}(key.line);
            return text ^ (std::hash<const Font*>{}(key.font) + key.rightToLeft);
        }
    };

    struct Equal {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const KeyOf<A>& a, const KeyOf<B>& b) const {
            return a.font == b.font && a.rightToLeft == b.rightToLeft && std::u32string_view(a.line) == b.line;
        }
    };

    std::unordered_map<OwnedKey, std::vector<ShapedGlyph>, Hash, Equal> lines_;
};

RunState<ShapedLines> shapedLines;

}  // namespace

const std::vector<ShapedGlyph>& ShapeLine(const Font& font, std::u32string_view line, bool rightToLeft) {
    static const std::vector<ShapedGlyph> nothing;
    return line.empty() ? nothing : shapedLines->Find(font, line, rightToLeft);
}
