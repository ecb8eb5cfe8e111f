#include "platform/text/Shaper.hpp"

#include "platform/core/RunState.hpp"
#include "platform/text/Font.hpp"
#include "platform/text/Typeface.hpp"
#include "platform/text/Unicode.hpp"

#include <algorithm>
#include <array>
#include <fribidi.h>
#include <functional>
#include <hb.h>
#include <memory>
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

/// Characters of one embedding level, side by side in the logical order.
struct LevelRun {
    std::size_t begin = 0;
    std::size_t length = 0;
    FriBidiLevel level = 0;
};

/// The line cut where the embedding level changes, with the pieces in the order the eye meets them from the left.
std::vector<LevelRun> VisualLevelRuns(std::span<const FriBidiChar> line, bool rightToLeft) {
    const auto size = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(line.data(), size, types.data());
    fribidi_get_bracket_types(line.data(), size, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), size, &direction, levels.data()) == 0) {
        throw std::runtime_error("Cannot order the directions of \"" +
                                 Unicode::Encode(std::u32string(line.begin(), line.end())) + "\"");
    }
    // Spaces that end the line belong to the paragraph, whatever stands before them.
    for (std::size_t i = line.size(); i-- > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]);) {
        levels[i] = FRIBIDI_DIR_TO_LEVEL(direction);
    }

    std::vector<LevelRun> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (runs.empty() || runs.back().level != levels[i]) {
            runs.push_back({.begin = i, .length = 0, .level = levels[i]});
        }
        ++runs.back().length;
    }
    // From the highest level down to the first odd one, each stretch of pieces at that level or above is reversed.
    const FriBidiLevel highest = std::ranges::max(levels);
    for (FriBidiLevel level = highest; level > 0; --level) {
        for (auto end = runs.end(); end != runs.begin();) {
            const auto isBelow = [level](const LevelRun& run) { return run.level < level; };
            const auto last = std::find_if_not(std::make_reverse_iterator(end), runs.rend(), isBelow);
            const auto first = std::find_if(last, runs.rend(), isBelow);
            std::reverse(first.base(), last.base());
            end = first.base();
        }
    }
    return runs;
}

/// Brackets and quotes that open and close in pairs, the opening one first.
constexpr std::array<char32_t, 20> kPairedCharacters{
    U'(', U')', U'<', U'>', U'[', U']', U'{', U'}', U'«', U'»',
    U'‘', U'’', U'“', U'”', U'‹', U'›', U'⁅', U'⁆', U'⁽', U'⁾',
};

/// The writing system of each character. Spaces, digits, punctuation and marks take the script of the text before
/// them, a closing bracket that of the text before its opening one, and what stands before every letter that of the
/// text after it.
std::vector<hb_script_t> Scripts(std::u32string_view line) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts;
    scripts.reserve(line.size());
    for (const char32_t character : line) {
        scripts.push_back(hb_unicode_script(unicode, character));
    }
    if (scripts.empty()) {
        return scripts;
    }

    struct Opened {
        hb_script_t script;
        std::size_t pair;
    };
    std::vector<Opened> opened;
    hb_script_t last = scripts.front();
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (scripts[i] != HB_SCRIPT_COMMON && scripts[i] != HB_SCRIPT_INHERITED) {
            last = scripts[i];
            continue;
        }
        const auto* paired = std::ranges::find(kPairedCharacters, line[i]);
        if (scripts[i] == HB_SCRIPT_COMMON && paired != kPairedCharacters.end()) {
            const auto pair = static_cast<std::size_t>(paired - kPairedCharacters.begin());
            if (pair % 2 == 0) {
                opened.push_back({last, pair});
            } else {
                while (!opened.empty() && opened.back().pair != pair - 1) {
                    opened.pop_back();
                }
                if (!opened.empty()) {
                    last = opened.back().script;
                }
            }
        }
        scripts[i] = last;
    }
    for (std::size_t i = line.size() - 1; i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_COMMON || scripts[i] == HB_SCRIPT_INHERITED) {
            scripts[i] = scripts[i + 1];
        }
    }
    return scripts;
}

/// Characters that one call of the shaper takes: one direction, one typeface and one script.
struct Run {
    std::size_t begin = 0;
    std::size_t length = 0;
    bool rightToLeft = false;
};

/// The runs from left to right: the level runs in their visual order, each cut where the typeface or script changes,
/// with the cuts of a right-to-left run taken from its end.
std::vector<Run> CutIntoRuns(std::span<const FriBidiChar> line, bool rightToLeft,
                             const std::vector<const Typeface*>& typefaces, const std::vector<hb_script_t>& scripts) {
    const auto differ = [&](std::size_t a, std::size_t b) {
        return typefaces[a] != typefaces[b] || scripts[a] != scripts[b];
    };
    std::vector<Run> runs;
    for (const LevelRun& levelRun : VisualLevelRuns(line, rightToLeft)) {
        const bool backward = levelRun.level % 2 == 1;
        const std::size_t first = levelRun.begin;
        const std::size_t end = levelRun.begin + levelRun.length;
        std::size_t cut = backward ? end : first;
        const auto close = [&](std::size_t begin, std::size_t stop) {
            runs.push_back({.begin = begin, .length = stop - begin, .rightToLeft = backward});
        };
        if (backward) {
            for (std::size_t i = end - 1; i > first; --i) {
                if (differ(i, i - 1)) {
                    close(i, cut);
                    cut = i;
                }
            }
            close(first, cut);
        } else {
            for (std::size_t i = first + 1; i < end; ++i) {
                if (differ(i, i - 1)) {
                    close(cut, i);
                    cut = i;
                }
            }
            close(cut, end);
        }
    }
    return runs;
}

/// Shapes a line run by run, in a buffer kept from line to line.
class Shaper {
public:
    Shaper() : buffer_(hb_buffer_create(), hb_buffer_destroy) {}

    std::vector<ShapedGlyph> Shape(const Font& font, std::u32string_view line, bool rightToLeft) {
        if (line.empty()) {
            return {};
        }
        const std::vector<const Typeface*> typefaces = ChooseTypefaces(font, line);
        const std::vector<hb_script_t> scripts = Scripts(line);
        const std::vector<FriBidiChar> characters(line.begin(), line.end());
        const hb_language_t language = hb_language_from_string(rightToLeft ? "fa" : "en", -1);

        std::vector<ShapedGlyph> glyphs;
        for (const Run& run : CutIntoRuns(characters, rightToLeft, typefaces, scripts)) {
            hb_buffer_t* buffer = buffer_.get();
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf32(buffer, characters.data(), static_cast<int>(characters.size()),
                                static_cast<unsigned>(run.begin), static_cast<int>(run.length));
            hb_buffer_set_script(buffer, scripts[run.begin]);
            hb_buffer_set_language(buffer, language);
            hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
            hb_shape(typefaces[run.begin]->Shaping(), buffer, nullptr, 0);

            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
            for (unsigned i = 0; i < count; ++i) {
                glyphs.push_back({.typeface = typefaces[infos[i].cluster],
                                  .index = infos[i].codepoint,
                                  .character = static_cast<int>(infos[i].cluster),
                                  .advance = static_cast<float>(positions[i].x_advance) / kUnitsPerEm,
                                  .offset = Vector2(positions[i].x_offset, positions[i].y_offset) / kUnitsPerEm});
            }
        }
        return glyphs;
    }

private:
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer_;
};

/// Every text is shaped once to be measured and again to be placed, with the same words each time a screen is built.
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
        std::vector<ShapedGlyph> glyphs = shaper_.Shape(font, line, rightToLeft);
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

    Shaper shaper_;
    std::unordered_map<OwnedKey, std::vector<ShapedGlyph>, Hash, Equal> lines_;
};

RunState<ShapedLines> shapedLines;

}  // namespace

const std::vector<ShapedGlyph>& ShapeLine(const Font& font, std::u32string_view line, bool rightToLeft) {
    static const std::vector<ShapedGlyph> nothing;
    return line.empty() ? nothing : shapedLines->Find(font, line, rightToLeft);
}
