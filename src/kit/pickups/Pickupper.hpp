#pragma once

#include "framework/utilities/ISceneObject.hpp"
#include "kit/pickups/Pickup.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class Collider;
class ZoneEnterListener;

namespace DrelkAssets::PickupSystem {

/// The collector on the player: whatever pickup its trigger volumes touch flies into it, growing or shrinking on the
/// way, and counts as collected when it arrives.
class Pickupper : public Component, public IPickupper, public ISceneObject {
public:
    /// The share of the way from where the pickup was touched to the collector, over the flight's time from 0 to 1.
    /// It may overshoot.
    AnimationCurve positionCurve;
    AnimationCurve scaleCurve;
    /// 0 collects a pickup in the moment that it is touched.
    float pickupAbsorbDuration = 0.3f;
    std::vector<Ref<ZoneEnterListener>> pickupTriggerEnterListeners;
    /// The pickups on their way in.
    std::vector<Ref<Pickup>> absorbingPickups;

    SceneObject& GetSceneObject() const override { return Object(); }

    void HandleCreated() override;
    /// Whatever is still on its way in arrives at once.
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    void OnPickupTriggerEnter(Collider& other);
    Routine Absorb(Ref<Pickup> pickup);
    /// Takes the pickup off the list, and says whether it was on it.
    bool Release(const Ref<Pickup>& pickup);
};

}  // namespace DrelkAssets::PickupSystem
