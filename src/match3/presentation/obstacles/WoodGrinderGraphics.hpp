#pragma once

#include "match3/obstacles/WoodGrinder.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class Animator;
class ParticleSystem;
class SpriteRenderer;

class WoodGrinderGraphics final : public ObstacleGraphic<WoodGrinder> {
public:
    /// Plays while it grinds.
    Ref<ParticleSystem> particle;
    /// Is turned so that its x axis runs along the log.
    Ref<SceneObject> graphics;
    /// The log: a tiled sprite, as wide as the log is long.
    Ref<SpriteRenderer> spriteRenderer;
    /// With the flag "Working" and the number "Offset".
    Ref<Animator> anim;
    FxProvider::Particle clearedParticleTemplate;

    void HandleEnabled() override;

private:
    void Apply_Internal(WoodGrinder& grinder) override;
    void UpdateDirection(WoodGrinder& grinder);
    void UpdateLength(WoodGrinder& grinder);
    void OnIsUpdatingLengthChanged(WoodGrinder& grinder);
    void OnCleared(WoodGrinder& grinder) { Fx::SpawnAt(clearedParticleTemplate, grinder.Object()); }
};
