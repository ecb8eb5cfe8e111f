/*
 * Creates pickups from a template at the spawner's own position, and forwards the two events of a
 * pickup on the listener's object from the listener's creation to its destruction.
 */
#include "kit/pickups/PickupSpawner.hpp"

#include "kit/pickups/Pickup.hpp"
#include "platform/core/Random.hpp"

namespace DrelkAssets::PickupSystem {

void PickupSpawner::Spawn() {
    if (!pickupTemplate) {
        return;
    }
    // The upper bound is left out, so the default range of 1 to 2 yields exactly one pickup.
    const int count = Random::Range(countRange.x, countRange.y);
    for (int i = 0; i < count; ++i) {
        const float radius = Random::Range(radiusRange.x, radiusRange.y);
        pickupTemplate->Create(Object().Position(), radius);
    }
}

void PickupListener::HandleCreated() {
    pickup = Object().Find<Pickup>();
    if (pickup) {
        pickup->BeingPickedUp.Add(*this, &PickupListener::RaiseBeingPickedUp);
        pickup->PickedUp.Add(*this, &PickupListener::RaisePickedUp);
    }
}

void PickupListener::HandleDestroyed() {
    if (pickup) {
        pickup->BeingPickedUp.Remove(*this, &PickupListener::RaiseBeingPickedUp);
        pickup->PickedUp.Remove(*this, &PickupListener::RaisePickedUp);
    }
}

}  // namespace DrelkAssets::PickupSystem
