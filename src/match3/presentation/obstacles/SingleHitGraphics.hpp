/*
 * Graphics for items that need little more than an effect when they go. Each one listens to its
 * item while applied, and the handler spawns a particle at the item's object. Amber also follows a
 * state and swaps pictures.
 */
#pragma once

#include "match3/obstacles/Leaf.hpp"
#include "match3/obstacles/SingleHitItems.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class AlarmClockGraphic final : public ObstacleGraphic<AlarmClock> {
public:
    FxProvider::Particle clearedParticleTemplate;

private:
    // Listening through the base records the event, so no override is needed to stop when the
    // clock is unapplied.
    void Apply_Internal(AlarmClock& clock) override { Listen(clock.Cleared, &AlarmClockGraphic::OnCleared); }
    void OnCleared(AlarmClock& clock) { SpawnUpright(clearedParticleTemplate, clock.Object()); }
};

class AmberGraphic final : public ObstacleGraphic<Amber> {
public:
    // At most one of this and the butterfly is active, and a state that is neither hides both.
    Ref<SceneObject> amberGraphic;
    Ref<SceneObject> butterflyGraphic;
    // Serves twice: when the butterfly appears and when the amber is cleared.
    FxProvider::Particle explodeParticleTemplate;

private:
    void Apply_Internal(Amber& amber) override;
    void UpdateGraphics(Amber::State state);
    void OnStateChanged(Amber& amber);
    void Explode(Amber& amber) { SpawnUpright(explodeParticleTemplate, amber.Object()); }
};

class TeapotGraphic final : public ObstacleGraphic<Teapot> {
public:
    FxProvider::Particle explodeParticleTemplate;

private:
    void Apply_Internal(Teapot& teapot) override { Listen(teapot.Exploded, &TeapotGraphic::OnExploded); }
    // Defined apart from the class, since it also plays a sound from the effects provider.
    void OnExploded(Teapot& teapot);
};

class GemGraphic final : public ObstacleGraphic<GemGridItem> {
public:
    FxProvider::Particle explodeParticleTemplate;

private:
    void Apply_Internal(GemGridItem& gem) override { Listen(gem.Exploded, &GemGraphic::OnExploded); }
    void OnExploded(GemGridItem& gem) { Fx::SpawnAt(explodeParticleTemplate, gem.Object()); }
};

class LeafGraphic final : public ObstacleGraphic<Leaf> {
public:
    FxProvider::Particle explodeParticleTemplate;

private:
    // Follows the clearing of the leaf, where the gem and the teapot follow their explosion.
    void Apply_Internal(Leaf& leaf) override { Listen(leaf.Cleared, &LeafGraphic::OnCleared); }
    void OnCleared(Leaf& leaf) { Fx::SpawnAt(explodeParticleTemplate, leaf.Object()); }
};
