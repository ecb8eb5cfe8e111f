#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class Button;
class Scene;
class SceneObject;

namespace DrelkAssets::DamageableSystem {
class Damageable;
}
namespace SampleSling {
class Sling;
}

/// The fight in the grove: crows that come in a few at a time and make for the trees, the keeper's sling that keeps
/// them off, the oranges that fallen crows drop for the keeper's basket, hens to catch and a thorny hedge.
namespace SampleGrove {

class GroveRound;

/// Lets the grove's crows in, `perWave` at a time, once the game is played: the first wave `firstWaveAfter` seconds
/// after the start, the next ones every `interval` seconds.
class CrowWaves final : public Component {
public:
    Ref<GroveRound> round;
    /// Waiting, switched off, in the order that they come.
    std::vector<Ref<SceneObject>> crows;
    int perWave = 2;
    float firstWaveAfter = 1.5f;
    float interval = 7;
    int sent = 0;

    /// Lets the next wave in at once.
    void SendWave();

private:
    void HandleFrame() override;

    float untilNext_ = -1;
};

/// Aims the keeper's sling: while the round is played, every `interval` seconds it throws the chosen seed at the
/// nearest crow still standing within `range`.
class SlingAim final : public Component {
public:
    Ref<GroveRound> round;
    Ref<SampleSling::Sling> sling;
    std::vector<Ref<DrelkAssets::DamageableSystem::Damageable>> crows;
    float range = 5.5f;
    float interval = 0.9f;

    /// The nearest crow in reach, if any.
    DrelkAssets::DamageableSystem::Damageable* Nearest() const;

private:
    void HandleFrame() override;

    float untilNext_ = 0;
};

/// Shows which seed the sling holds: the chosen one of the three buttons stands out.
class SeedPicker final : public Component {
public:
    Ref<SampleSling::Sling> sling;
    std::vector<Ref<Button>> buttons;

private:
    void HandleLateFrame() override;
};

/// Peoples the grove: `keeper` gets the sling, the basket and the hands to catch hens; the crows wait at the grove's
/// gates for the round, and each fallen crow counts for it, each orange a crow reaches against it. `hud` takes the
/// seed buttons, and a canvas of their own under it the floating health bars; `camera` is what the crows' health panels
/// turn to.
void AddFight(Scene& scene, SceneObject& grove, SceneObject& actors, SceneObject& keeper, GroveRound& round,
              SceneObject& hud, SceneObject& camera);

}  // namespace SampleGrove
