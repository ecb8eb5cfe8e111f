#pragma once

#include "platform/render/Texture.hpp"

#include <map>

class Typeface;

/// The one texture that all text is drawn from. It holds distance fields, made when a glyph is first shown, so one
/// entry serves every size, outline and shadow, and stays sharp while its text is scaled.
class GlyphAtlas {
public:
    struct Entry {
        /// In ems from the glyph's origin, with the margin that outlines need. Empty for a space.
        Rectangle bounds;
        /// `min` is the top left corner.
        Rectangle uv;
    };

    const Entry& Find(const Typeface& typeface, unsigned glyph);
    const Texture& Page() const { return page_; }

    /// How much a field's value changes over a distance in ems.
    static float FieldUnits(float ems);

private:
    static constexpr int kSize = 2048;

    /// A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Entry Add(const Typeface& typeface, unsigned glyph);
    Shelf* FindRoom(int width, int height);

    Texture page_{kSize, kSize, TextureFormat::DistanceField};
    std::vector<Shelf> shelves_;
    std::map<std::pair<const Typeface*, unsigned>, Entry> entries_;
};
