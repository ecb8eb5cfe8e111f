#pragma once

#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::PickupSystem {

class Pickup;

/// Drops a random number of pickups around itself, each hopping a random distance away.
class PickupSpawner : public Component {
public:
    Ref<Pickup> pickupTemplate;
    /// From x up to, not including, y; where both are equal, that many.
    Vector2Int countRange{1, 2};
    /// From x to y, both included.
    Vector2 radiusRange{0.5f, 1};

    void Spawn();
};

/// Passes a pickup's news on to the action lists of a recipe.
class PickupListener : public Component {
public:
    Event<> OnBeingPickedUp;
    Event<> onPickedUp;
    /// The pickup on its own object.
    Ref<Pickup> pickup;

    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void RaiseBeingPickedUp() { OnBeingPickedUp.Raise(); }
    void RaisePickedUp() { onPickedUp.Raise(); }
};

}  // namespace DrelkAssets::PickupSystem
