/*
 * Draws a texture or a sprite over the object's rectangle, repeated as `uvRect` asks, by building
 * one trimmed quad for each repeat.
 */
#include "platform/ui/RawImage.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"

namespace {

// Scratch space that every raw image shares, so that drawing does not allocate.
std::vector<Vertex> quads;

}  // namespace

void RawImage::Draw(DrawList& list, const Matrix4& place, float opacity) {
    const Texture* shown = sprite ? sprite->texture.Get() : texture.Get();
    // Written so that NaN sizes are rejected too; the size is a divisor below.
    if (!shown || !(uvRect.size.x > 0 && uvRect.size.y > 0)) {
        return;
    }
    const Rectangle& bounds = Rect().Bounds();
    if (!list.CanShow(bounds, place, color.a * opacity)) {
        return;
    }
    const Rectangle source = sprite ? sprite->UvRect() : Rectangle{{0, 0}, {1, 1}};
    // Whole repeats are dropped from the start. A start of 1.25 and a size of 1.5 run from 0.25 to
    // 1.75: two columns, trimmed to 0.25 to 1 and 1 to 1.75.
    const Vector2 first = glm::fract(uvRect.min);
    const Vector2 last = first + uvRect.size;

    // One quad for each repeat, for a sprite shares its texture with others.
    quads.clear();
    for (int row = 0; row < Math::CeilToInt(last.y); ++row) {
        for (int column = 0; column < Math::CeilToInt(last.x); ++column) {
            const Vector2 tile(column, row);
            for (const Vector2& corner :
                 {Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomRight}) {
                const Vector2 point = glm::clamp(tile + corner, first, last);
                // Points count upwards from the bottom, but the source is read from its top, so y
                // is flipped.
                const Vector2 fromTopLeft(point.x - tile.x, 1 - (point.y - tile.y));
                quads.push_back({.position = Vector3(bounds.min + bounds.size * (point - first) / uvRect.size, 0),
                                 .uv = source.min + source.size * fromTopLeft,
                                 .extra = fromTopLeft});
            }
        }
    }
    list.AddQuads(quads, place,
                  {.texture = shown, .material = material.Get(), .tint = color.WithAlpha(color.a * opacity)});
}
