#pragma once

#include "content/sample/SampleSling.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class Button;
class Scene;
class SceneObject;

namespace DrelkAssets::DamageableSystem {
class Damageable;
}
namespace DrelkAssets::PickupSystem {
class Pickupper;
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
    float interval = 10;
    int sent = 0;

    /// Lets the next wave in at once.
    void SendWave();

private:
    void HandleFrame() override;

    float untilNext_ = -1;
};

/// Takes an orange for its crow from the round once the crow has pecked at a tree for `seconds` unhurt: a crow hit
/// while it pecks lets the orange be.
class CrowTheft final : public Component {
public:
    Ref<GroveRound> round;
    Ref<DrelkAssets::DamageableSystem::Damageable> health;
    float seconds = 4;

    /// The crow stands at a tree and starts to peck.
    void Begin();

private:
    void HandleFrame() override;

    float left_ = -1;
    float healthAtStart_ = 0;
};

/// Aims the keeper's sling: while the round is played and the sling is not held, every `interval` seconds it throws the
/// chosen seed at the nearest crow still standing within `range`.
class SlingAim final : public Component {
public:
    Ref<GroveRound> round;
    Ref<SampleSling::Sling> sling;
    std::vector<Ref<DrelkAssets::DamageableSystem::Damageable>> crows;
    float range = 7;
    float interval = 0.6f;
    /// Held, it throws nothing.
    bool isHeld = false;

    /// The nearest crow in reach, if any.
    DrelkAssets::DamageableSystem::Damageable* Nearest() const;

private:
    void HandleFrame() override;

    float untilNext_ = 0;
};

/// The three seed buttons: a tap on one loads the sling with its seed, and a tap on the one loaded holds the sling
/// until the next tap. The loaded one stands out, and while the sling is held none does.
class SeedPicker final : public Component {
public:
    Ref<SampleSling::Sling> sling;
    Ref<SlingAim> aim;
    std::vector<Ref<Button>> buttons;

    void Pick(SampleSling::SeedKind kind);

private:
    void HandleLateFrame() override;
};

/// The keeper's basket, which a button sets down and takes up again. Set down, it gathers nothing, and the oranges on
/// their way into it drop in at once; taken up, it gathers those within reach.
class Basket final : public Component {
public:
    Ref<DrelkAssets::PickupSystem::Pickupper> collector;
    /// The trigger round the keeper that oranges fly in from.
    Ref<SceneObject> reach;
    Ref<Button> button;

    bool IsCarried() const;
    void Toggle();

private:
    void HandleLateFrame() override;
};

/// What `RushAll` set going.
struct Rush {
    int crows = 0;
    int oranges = 0;
    Ref<SampleSling::Sling> sling;
};

/// The grove's busiest moment, for measuring: every crow still waiting comes in at once, the sling throws every frame
/// at the nearest crow wherever it is, and each crow in the field drops its oranges.
Rush RushAll();

/// Peoples the grove: `keeper` gets the sling, the basket and the hands to catch hens; the crows wait at the grove's
/// gates for the round, and each fallen crow counts for it, each orange a crow reaches against it. `hud` takes the
/// seed buttons, and a canvas of their own under it the floating health bars; `camera` is what the crows' health panels
/// turn to.
void AddFight(Scene& scene, SceneObject& grove, SceneObject& actors, SceneObject& keeper, GroveRound& round,
              SceneObject& hud, SceneObject& camera);

}  // namespace SampleGrove
