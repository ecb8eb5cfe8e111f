#pragma once

#include "kit/movement/Movement.hpp"
#include "platform/core/Routine.hpp"

namespace DrelkAssets::Navigation {

/// Routines that walk a mover somewhere and turn it to face a way, for a script to start on one of its components
/// and wait on:
///
///     co_await MovementExtensions::MoveAndRotateTo(crow, branch, towardsTheTrunk);
///
/// Each ends early, quietly, when its mover is destroyed.
class MovementExtensions {
public:
    /// Within this many degrees the mover counts as facing the way asked.
    static constexpr float kFacingWithinDegrees = 5;

    MovementExtensions() = delete;

    /// Sends it to `position` and waits until it stands still.
    static Routine MoveToPosition(Ref<PositionalMovement> movement, Vector3 position);
    /// Turns it, at its own pace, until it faces `forward` across the ground. `position` is where that facing is
    /// wanted; the mover turns where it stands. A `forward` that is straight up or down has no way across the ground,
    /// and ends at once.
    static Routine AlignRotationWith(Ref<Movement> movement, Vector3 position, Vector3 forward);
    /// Faces the way `reference` faces.
    static Routine AlignRotationWith(Ref<Movement> movement, Ref<SceneObject> reference);
    /// Faces `lookAt` from where it stands.
    static Routine AlignRotationWith(Ref<Movement> movement, Vector3 lookAt);
    static Routine MoveAndRotateTo(Ref<PositionalMovement> agent, Vector3 position, Vector3 forward);
    /// Walks to where `reference` is now, then faces the way it faces by then.
    static Routine MoveAndRotateToTransform(Ref<PositionalMovement> movement, Ref<SceneObject> reference);
};

}  // namespace DrelkAssets::Navigation
