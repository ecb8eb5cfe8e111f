/*
 * Packs distance fields into one square texture, shelf by shelf from the top. Find answers from
 * its map and calls Add for a glyph it has not met, which renders the field, takes room from a
 * shelf and copies the pixels in. Nothing is ever evicted.
 */
#include "platform/text/GlyphAtlas.hpp"

#include "platform/core/Failures.hpp"
#include "platform/text/Typeface.hpp"

namespace {

constexpr float kPixelsPerEm = Typeface::kPixelsPerEm;
constexpr int kShelfStep = 8;

}  // namespace

float GlyphAtlas::FieldUnits(float ems) {
    // DistanceField::Of runs from 0 to 1 over twice the spread in pixels, hence the divisor.
    return ems * kPixelsPerEm / (2 * Typeface::kFieldSpread);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& typeface, unsigned glyph) {
    const auto [entry, isNew] = entries_.try_emplace({&typeface, glyph});
    // An empty result is kept too, so a space or a glyph that found no room is not rendered again.
    if (isNew) {
        entry->second = Add(typeface, glyph);
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface& typeface, unsigned glyph) {
    const DistanceField field = typeface.RenderField(glyph);
    if (field.pixels.empty()) {
        return {};
    }
    Shelf* shelf = FindRoom(field.width, field.height);
    if (!shelf) {
        Failures::Report("The glyph atlas is full");
        return {};
    }
    const Vector2Int corner(shelf->used, shelf->top);
    shelf->used += field.width;
    page_.SetPixels(corner.x, corner.y, field.width, field.height, field.pixels);

    const Vector2 size(field.width, field.height);
    // `field.top` is the upper edge with y up, so subtracting the height gives the lower left
    // corner.
    return {.bounds = {Vector2(field.left, field.top - field.height) / kPixelsPerEm, size / kPixelsPerEm},
            .uv = {Vector2(corner) / page_.Size(), size / page_.Size()}};
}

GlyphAtlas::Shelf* GlyphAtlas::FindRoom(int width, int height) {
    // Heights round up to a multiple of the step, 33 to 40, so that similar glyphs share a shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= kSize) {
            return &shelf;
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    return top + shelfHeight <= kSize ? &shelves_.emplace_back(Shelf{top, shelfHeight}) : nullptr;
}
