#include "kit/movement/MovementExtensions.hpp"

namespace DrelkAssets::Navigation {

namespace {

/// The way across the ground, of length 1, or none for a way straight up or down.
Vector3 AcrossTheGround(Vector3 forward) {
    return Math::Normalized(Vector3(forward.x, 0, forward.z));
}

}  // namespace

Routine MovementExtensions::MoveToPosition(Ref<PositionalMovement> movement, Vector3 position) {
    movement->SetDestination(position);
    // The mover tells that it moves from the moment it has a new destination, while its way is still being found.
    while (movement && movement->IsMoving()) {
        co_await NextFrame();
    }
}

// Only the way matters: the mover turns where it stands, so it looks from there, not from where the facing is wanted.
Routine MovementExtensions::AlignRotationWith(Ref<Movement> movement, Vector3 /*position*/, Vector3 forward) {
    const Vector3 across = AcrossTheGround(forward);
    while (movement) {
        SceneObject& object = movement->Object();
        if (Math::Angle(object.Forward(), across) <= kFacingWithinDegrees) {
            co_return;
        }
        movement->GradualLookAt(object.Position() + across);
        co_await NextFrame();
    }
}

Routine MovementExtensions::AlignRotationWith(Ref<Movement> movement, Ref<SceneObject> reference) {
    return AlignRotationWith(movement, reference->Position(), reference->Forward());
}

Routine MovementExtensions::AlignRotationWith(Ref<Movement> movement, Vector3 lookAt) {
    const Vector3 from = movement->Object().Position();
    return AlignRotationWith(movement, from, lookAt - from);
}

Routine MovementExtensions::MoveAndRotateTo(Ref<PositionalMovement> agent, Vector3 position, Vector3 forward) {
    co_await MoveToPosition(agent, position);
    co_await AlignRotationWith(agent, position, forward);
}

Routine MovementExtensions::MoveAndRotateToTransform(Ref<PositionalMovement> movement, Ref<SceneObject> reference) {
    co_await MoveToPosition(movement, reference->Position());
    if (reference) {
        co_await AlignRotationWith(movement, reference);
    }
}

}  // namespace DrelkAssets::Navigation
