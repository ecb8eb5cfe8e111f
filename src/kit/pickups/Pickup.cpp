/*
 * Takes pickups and their graphics from pools and runs a pickup through its life: a hop, a wait,
 * then collection or timeout. Create clears what the last use left behind and starts the hop.
 * TryAbsorb begins the collecting, and OnPickedUp ends it by switching the object off.
 */
#include "kit/pickups/Pickup.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/Collider.hpp"

namespace DrelkAssets::PickupSystem {

namespace {

constexpr float kFullTurn = 360;
constexpr const char* kDeactivateTrigger = "Deactivate";

Quaternion RandomTurnAboutUp() {
    return Math::AngleAxis(Random::Range(0.0f, kFullTurn), Math::kUp);
}

}  // namespace

PickupGraphics& PickupGraphics::Create(bool animate) {
    auto& instance = Get<PickupGraphics>();
    // Set either way, since a pooled instance may still carry the choice of its last use.
    if (instance.animation) {
        instance.animation->SetEnabled(animate);
    }
    instance.Object().SetLocalRotation(Object().LocalRotation());
    return instance;
}

void Pickup::SetIsDropping(bool value) {
    _isDropping = value;
    SetTriggerOn(!value);
}

void Pickup::SetIsBeingAbsorbed(bool value) {
    _isBeingAbsorbed = value;
    SetTriggerOn(!value);
}

void Pickup::SetTriggerOn(bool isOn) {
    if (triggerCollider) {
        triggerCollider->SetEnabled(isOn);
    }
}

Pickup& Pickup::Create(const SceneObject& startPosition) {
    return Create(startPosition.Position(), 1);
}

void Pickup::Create_Void(const SceneObject& startPosition) {
    Create(startPosition);
}

Pickup& Pickup::Create(Vector3 startPosition, float radius) {
    auto& instance = Get<Pickup>();
    ++instance.uses_;
    SceneObject& object = instance.Object();
    object.SetPosition(startPosition);
    object.SetRotation(RandomTurnAboutUp());
    object.SetLocalScale(1);
    instance.timer = 0;
    // Copied from the template, so a SetHasTimeout on one instance does not outlast that use.
    instance.hasTimeout = hasTimeout;
    instance.isDeactivating = false;
    instance.SetIsBeingAbsorbed(false);
    if (instance.graphics) {
        instance.graphics->Object().SetActive(true);
    }
    // Comes last: the hop starts from the position set above, and it switches off the trigger that
    // SetIsBeingAbsorbed(false) has just switched on.
    instance.Drop(radius);
    return instance;
}

void Pickup::HandleCreated() {
    animator = Object().Find<Animator>();
}

void Pickup::HandleFrame() {
    if (isDeactivating || !hasTimeout) {
        return;
    }
    timer += Time::Delta();
    // The timer runs on while the pickup is being absorbed, but cannot time it out then.
    if (!IsBeingAbsorbed() && timer > timeout) {
        isDeactivating = true;
        // The clip ends by switching the pickup off, which hands it back to its pool.
        if (animator) {
            animator->SetTrigger(kDeactivateTrigger);
        }
    }
}

void Pickup::Drop(float radius) {
    RestartRoutine(hop_, Hop(radius));
}

Routine Pickup::Hop(float radius) {
    SetIsDropping(true);
    const Vector3 start = Object().Position();
    // Turning the forward direction about the up axis keeps the target at the start's height,
    // `radius` away.
    const Vector3 target = start + RandomTurnAboutUp() * Math::kForward * radius;
    const float startTime = Time::Now();
    for (;;) {
        // Sideways movement is even, while the curve alone shapes the height. From x 2 to x 4, a t
        // of 0.5 gives x 3, with y at the start plus maxHeight times the curve's value at 0.5. It
        // lands at its starting height only if the curve ends at 0.
        const float t = Math::Progress(Time::Now() - startTime, dropDuration);
        Object().SetPosition({start.x + (target.x - start.x) * t, start.y + maxHeight * heightCurve.Evaluate(t),
                              start.z + (target.z - start.z) * t});
        // Tested after the move, so the landing position is set before the loop ends.
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
    SetIsDropping(false);
}

bool Pickup::TryAbsorb(IPickupper& pickupper) {
    // One that has begun to fade is switched off by its clip, and would vanish on its way in, never collected.
    if (isDeactivating || !TryAbsorb_Internal(pickupper)) {
        return false;
    }
    // Listeners are told before the flag changes, and a refused attempt raises nothing.
    BeingPickedUp.Raise(*this);
    SetIsBeingAbsorbed(true);
    return true;
}

bool Pickup::TryAbsorb_Internal(IPickupper&) {
    return true;
}

void Pickup::OnPickedUp(IPickupper&) {
    Object().SetActive(false);
    PickedUp.Raise(*this);
}

}  // namespace DrelkAssets::PickupSystem
