/*
 * Picks a birth place and a flight direction for one particle from a single random angle, which a
 * circle or ring also uses for the place.
 */
#include "platform/particles/ParticleShape.hpp"

#include "platform/core/Random.hpp"

ParticleShape ParticleShape::Cone(float direction, float spread, float radius) {
    return {.scale = Vector3(radius), .direction = direction, .spread = spread};
}

ParticleShape ParticleShape::Box(Vector2 size, float direction, float spread) {
    return {.kind = Kind::Box, .scale = {size, 0}, .direction = direction, .spread = spread};
}

ParticleShape::Birth ParticleShape::Pick(RandomSource& random) const {
    const float angle = (direction + spread * random.Range(-0.5f, 0.5f)) * Math::kDegreesToRadians;
    const Vector3 outwards(std::cos(angle), std::sin(angle), 0);
    Vector3 offset = outwards;
    if (kind == Kind::Circle) {
        // The square root spreads births evenly over the area: a draw of 0.25 lands at half the
        // radius, whose circle holds a quarter of it.
        offset *= std::sqrt(random.Value());
    } else if (kind == Kind::Box) {
        offset = {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0};
    }
    return {position + offset * scale, outwards};
}
