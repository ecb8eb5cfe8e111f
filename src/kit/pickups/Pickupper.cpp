#include "kit/pickups/Pickupper.hpp"

#include "framework/helpers/ZoneListener.hpp"
#include "framework/utilities/PhysicsUtilities.hpp"
#include "platform/core/Lists.hpp"

namespace DrelkAssets::PickupSystem {

void Pickupper::HandleCreated() {
    for (const Ref<ZoneEnterListener>& listener : pickupTriggerEnterListeners) {
        if (listener) {
            listener->ZoneEvent.Add(*this, &Pickupper::OnPickupTriggerEnter);
        }
    }
}

void Pickupper::HandleDestroyed() {
    for (const Ref<ZoneEnterListener>& listener : pickupTriggerEnterListeners) {
        if (listener) {
            listener->ZoneEvent.Remove(*this, &Pickupper::OnPickupTriggerEnter);
        }
    }
}

void Pickupper::OnPickupTriggerEnter(Collider& other) {
    auto* pickup = Utilities::PhysicsUtilities::GetMainSceneObject(other).Find<Pickup>();
    if (!pickup || Lists::Contains(absorbingPickups, pickup) || pickup->IsBeingAbsorbed() ||
        !pickup->TryAbsorb(*this)) {
        return;
    }
    if (pickupAbsorbDuration > 0) {
        StartRoutine(Absorb(*pickup));
    } else {
        pickup->OnPickedUp(*this);
    }
}

Routine Pickupper::Absorb(Ref<Pickup> pickup) {
    absorbingPickups.push_back(pickup);
    const int use = pickup->Uses();
    const Vector3 start = pickup->Object().Position();
    const float startTime = Time::Now();
    for (;;) {
        // One that arrived early, when the collector was switched off, is done with.
        if (!Lists::Contains(absorbingPickups, pickup)) {
            co_return;
        }
        // One that went back to its pool on the way, because the game switched it off, is no longer this flight's,
        // even once it comes out again.
        if (!pickup || pickup->Uses() != use || !pickup->Object().IsActiveInHierarchy()) {
            Release(pickup);
            co_return;
        }
        const float t = Math::Progress(Time::Now() - startTime, pickupAbsorbDuration);
        pickup->Object().SetPosition(start + (Object().Position() - start) * positionCurve.Evaluate(t));
        pickup->Object().SetLocalScale(scaleCurve.Evaluate(t));
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
    // Off the list first, so that a listener that switches the collector off does not collect it a second time.
    Release(pickup);
    pickup->OnPickedUp(*this);
}

bool Pickupper::Release(const Ref<Pickup>& pickup) {
    return Lists::Remove(absorbingPickups, pickup);
}

void Pickupper::HandleDisabled() {
    const std::vector<Ref<Pickup>> arriving = std::exchange(absorbingPickups, {});
    for (const Ref<Pickup>& pickup : arriving) {
        if (pickup && pickup->Object().IsActiveSelf()) {
            pickup->OnPickedUp(*this);
        }
    }
}

}  // namespace DrelkAssets::PickupSystem
