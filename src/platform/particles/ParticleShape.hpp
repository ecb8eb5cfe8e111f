#pragma once

#include "platform/core/Math.hpp"

class RandomSource;

/// Where particles are born and which way they set off. Angles run counter-clockwise from the right: 90 is up.
struct ParticleShape {
    enum class Kind { Circle, Ring, Box };

    struct Birth {
        Vector3 position;
        Vector3 direction;
    };

    /// Anywhere inside a circle, flying outwards.
    static ParticleShape Circle(float radius) { return {.scale = Vector3(radius)}; }
    /// On the rim of a circle, flying outwards (inwards with a negative speed).
    static ParticleShape Ring(float radius) { return {.kind = Kind::Ring, .scale = Vector3(radius)}; }
    /// A fan of `spread` degrees around `direction`.
    static ParticleShape Cone(float direction, float spread, float radius = 0);
    /// Anywhere inside a rectangle; by default flying every way.
    static ParticleShape Box(Vector2 size, float direction = 90, float spread = 360);

    Kind kind = Kind::Circle;
    Vector3 position;  ///< Of its centre, local to the system.
    Vector3 scale;     ///< The radii of a circle or ring, the size of a box.
    float direction = 90;
    float spread = 360;

    Birth Pick(RandomSource& random) const;
};
