#pragma once

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"
#include "platform/particles/ParticleSettings.hpp"

// What flies off obstacles when they are hit and when they break.

/// What a thing is made of.
struct Substance {
    std::string_view name;
    std::vector<ParticleSprite> pieces;
    /// Of the puff that goes with the pieces.
    Color dust;
    /// Of the pieces.
    Color tint = Color::White();
    /// Light pieces float down rather than fall.
    bool isLight = false;
    bool glitters = false;
};

namespace Substances {

Substance Wood();
Substance Stone();
Substance BakedClay();
Substance Steel();
Substance Frost();
Substance Resin();
Substance Porcelain();
Substance Glaze();
Substance Earthenware();
Substance Eggshell();
Substance Nectar();
Substance Foliage();
Substance Feathers();
Substance Brass();
Substance Crystal();
Substance Rubber();
/// Shards in the colour of a piece.
Substance Enamel(int colorIndex);

}  // namespace Substances

/// From the middle of a large obstacle's first cell to the middle of all four.
constexpr Vector2 kLargeCenter{0.5f, -0.5f};

/// A few pieces chip off.
PooledParticleSystem& ChipEffect(const Substance& substance);
/// A thing of one cell falls apart.
PooledParticleSystem& BreakEffect(const Substance& substance);
/// A large one does, around this point of the effect.
PooledParticleSystem& LargeBreakEffect(const Substance& substance, Vector2 center = {});

/// For an obstacle of so many layers: it breaks at a count of 0, and chips at the others.
ByCount::Particles HitEffects(const Substance& substance, int layers);
ByCount::Particles LargeHitEffects(const Substance& substance, int layers);
ByCount::Sounds HitSounds(std::string_view hit, std::string_view last, int layers);

/// Pieces thrown up from a circle of that radius.
ParticleSettings FlyingPieces(const Substance& substance, float count, float radius, float size);

/// Sets the obstacles' entries of the board's effects table.
void FillObstacleEffects(FxProvider& fx);
