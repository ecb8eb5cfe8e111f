#include "kit/movement/MovementExtensions.hpp"

#include <algorithm>
#include <cmath>

namespace DrelkAssets::Navigation {

namespace {

/// Below this the lengths of two vectors make no angle.
constexpr float kNoLengths = 1e-15f;
/// A way across the ground this short, or shorter, is no way at all.
constexpr float kNoWay = 1e-5f;

Vector3 AcrossTheGround(Vector3 forward) {
    const Vector3 flat(forward.x, 0, forward.z);
    const float length = glm::length(flat);
    return length <= kNoWay ? Vector3(0, 0, 0) : flat / length;
}

float DegreesBetween(Vector3 a, Vector3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kNoLengths) {
        return 0;
    }
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * Math::kRadiansToDegrees;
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
        if (DegreesBetween(object.Forward(), across) <= kFacingWithinDegrees) {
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
