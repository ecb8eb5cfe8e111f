/*
 * Adds a mask's shape to a draw list, as a sprite's quads or as a plain square.
 */
#include "platform/render/SpriteMask.hpp"

#include "platform/render/SpriteGeometry.hpp"
#include "platform/render/Texture.hpp"

void SpriteMask::DrawShape(DrawList& list) const {
    static std::vector<Vertex> quad;
    Paint paint{.maskCutoff = alphaCutoff};
    if (sprite) {
        const Vector2 size = sprite->Size();
        quad.clear();
        // Starting at minus the pivot times the size puts the pivot at the object's origin.
        AppendSpriteQuads(quad, *sprite, {-sprite->pivot * size, size});
        paint.texture = sprite->texture.Get();
    } else {
        quad = {{{-0.5f, -0.5f, 0}}, {{-0.5f, 0.5f, 0}}, {{0.5f, 0.5f, 0}}, {{0.5f, -0.5f, 0}}};
    }
    list.AddQuads(quad, Object().LocalToWorld(), paint);
}
