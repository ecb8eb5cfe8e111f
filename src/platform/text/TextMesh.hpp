#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"

#include <array>
#include <span>
#include <vector>

/// The quads of a text in its object's space, for effects that move or colour single characters.
struct TextMesh {
    /// Corners and colours run bottom left, top left, top right, bottom right. The outline and shadow follow the
    /// corners, and fade with the colours' alpha.
    struct Glyph {
        std::array<Vector3, 4> corners;
        std::array<Color, 4> colors;
        Rectangle uv;
    };

    /// A letter may take several glyphs (its body and its dots); a space takes none.
    struct Character {
        int firstGlyph = 0;
        int glyphCount = 0;
        /// That of its line.
        float baseline = 0;

        bool IsVisible() const { return glyphCount > 0; }
    };

    /// In reading order, whatever the direction.
    std::vector<Character> characters;
    std::vector<Glyph> glyphs;

    int CharacterCount() const { return static_cast<int>(characters.size()); }

    std::span<Glyph> GlyphsOf(int character) {
        return std::span(glyphs).subspan(characters[character].firstGlyph, characters[character].glyphCount);
    }
};
