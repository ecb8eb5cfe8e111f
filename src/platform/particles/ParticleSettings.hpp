#pragma once

#include "platform/particles/ParticleShape.hpp"
#include "platform/particles/ParticleValue.hpp"
#include "platform/render/Sprite.hpp"

#include <vector>

/// A sprite that may be written as its name.
struct ParticleSprite : Ref<Sprite> {
    ParticleSprite(const char* name) : Ref(Sprite::Named(name)) {}
    ParticleSprite(std::string_view name) : Ref(Sprite::Named(name)) {}
    ParticleSprite(const std::string& name) : Ref(Sprite::Named(name)) {}
    ParticleSprite(const Ref<Sprite>& sprite) : Ref(sprite) {}
};

/// A number of particles born at once: `{12}` is twelve at the start, `{{4, 6}, 0.2f}` about five a little later.
struct ParticleBurst {
    ParticleValue count;
    float time = 0;
    int cycleCount = 1;
    float repeatInterval = 0.1f;
    float probability = 1;
};

enum class ParticleSpace {
    Local,  ///< Particles move, turn and scale with the system's object.
    World,  ///< They stay behind, at the scale that the object had at their birth.
};

/// What becomes of a system's object when it and the systems below it have played out.
enum class ParticleStopAction { None, Disable, Destroy };

/// A whole particle effect. Lengths are in the local units of the system's object, times in seconds, angles in degrees.
/// Designated initialisers must keep this order: what, how many, where, how they start, move and age, how it plays.
///
///     AddParticles(root, {.sprites = {"fx/petal", "fx/leaf"},
///                         .bursts = {{12}},
///                         .shape = ParticleShape::Circle(0.3f),
///                         .lifetime = {0.4f, 0.7f},
///                         .speed = {2, 4},
///                         .size = 0.25f,
///                         .spin = {-180, 180},
///                         .gravity = 9,
///                         .colorOverLifetime = Gradient::FadeOut(0.6f)}, Order::Effects);
struct ParticleSettings {
    std::vector<ParticleSprite> sprites;  ///< Each particle shows one of them.
    bool flipbook = false;                ///< Each shows them all in turn over its life instead.
    bool additive = false;                ///< Its renderer starts with the additive material.

    float duration = 1;  ///< Of one round of emission. Without a rate, a single round ends with its last burst.
    bool looping = false;
    bool prewarm = false;  ///< A looping system starts as if it had been running for a while.
    float startDelay = 0;
    ParticleValue rate;              ///< Particles each second.
    ParticleValue rateOverDistance;  ///< Particles for each world unit that the object travels.
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    // Fixed for each particle at its birth. A curve or gradient runs over the round.
    ParticleValue lifetime = 1;
    ParticleValue speed;
    ParticleValue size = 1;  ///< The width; the height follows from the sprite.
    ParticleValue rotation;
    ParticleValue spin;    ///< Degrees each second.
    ParticleValue tumble;  ///< Degrees each second of turning over, like a coin or a scrap of paper.
    ParticleColor color;

    Vector2 drift;      ///< A steady velocity on top of each particle's own.
    float gravity = 0;  ///< Downward acceleration.
    float drag = 0;     ///< Slows particles down: at 1, a third of their speed is left after a second.
    float sway = 0;     ///< How far particles wander from side to side.

    // Factors that run over each particle's life.
    ParticleValue sizeOverLifetime = 1;
    ParticleColor colorOverLifetime;
    bool alignToVelocity = false;  ///< Points the sprite's right side the way it flies.
    float stretch = 0;             ///< When aligned, lengthens it by the way it covers in this many seconds.

    ParticleSpace space = ParticleSpace::Local;
    bool playOnEnable = true;
    bool unscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
    int maxParticles = 500;
};
