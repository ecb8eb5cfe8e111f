/*
 * Draws a sprite as a square centred on z = 0 at the object's x and y, turned as the object is,
 * and does nothing without a sprite.
 */
#include "platform/render/Projector.hpp"

#include "platform/render/Texture.hpp"

void Projector::Draw(DrawList& list) {
    if (!sprite) {
        return;
    }
    const Vector3 position = Object().Position();
    const float spread = std::tan(fieldOfView / 2 * Math::kDegreesToRadians);
    // At z = -5 and 60 degrees this is 5 * tan(30°), about 2.89.
    const float halfSide = isOrthographic ? orthographicSize : std::abs(position.z) * spread;
    const Matrix4 onPlane = Math::Compose({position.x, position.y, 0}, Object().Rotation(), Vector3(halfSide));

    const Rectangle uv = sprite->UvRect();
    const auto corner = [&](float x, float y) {
        return Vertex{.position = {2 * x - 1, 1 - 2 * y, 0}, .uv = uv.min + uv.size * Vector2(x, y), .extra = {x, y}};
    };
    const std::array quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    ForEachPaint(sprite->texture.Get(), Color::White(),
                 [&](const Paint& paint) { list.AddQuads(quad, onPlane, paint); });
}
