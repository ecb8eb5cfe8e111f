#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::InputSystem {
class DragInput;
class DragInputProvider;
class DragInputVisualizer;
}  // namespace DrelkAssets::InputSystem

namespace DrelkAssets::Navigation {
class DirectionalMovementController_DragInput;
}

namespace Kit {
class CameraManager;
class TutorialArrow;
}  // namespace Kit

/// How the keeper is steered and followed in the action level: a floating stick under the player's finger, a camera
/// rig that chases the keeper, and a guide line on the ground that shows the way to the stall.
namespace SampleSteering {

/// The level's one stick, reached through this asset by whatever walks by it.
DrelkAssets::InputSystem::DragInputProvider& KeeperStick();

/// Makes the walker on `keeper` walk by the stick.
DrelkAssets::Navigation::DirectionalMovementController_DragInput& SteerByStick(SceneObject& keeper);

/// The stick and its picture on a canvas of their own: a turquoise ring where the finger went down and a gold knob
/// under it, which rest low on the screen between drags, and a hint there before the first. The stick pulls in the axes
/// of `relativeTo` when given.
DrelkAssets::InputSystem::DragInputVisualizer& AddFloatingStick(SceneObject& parent, Ref<SceneObject> relativeTo = {});

/// Tells the player how to walk until they first do.
class StickHint final : public Component {
public:
    Ref<DrelkAssets::InputSystem::DragInput> dragInput;

protected:
    void HandleCreated() override;

private:
    void OnDragStarted() { Object().SetActive(false); }
};

/// A rig that chases `keeper`, holding the main camera behind and above it and looking down at it.
Kit::CameraManager& AddChaseCamera(SceneObject& parent, SceneObject& keeper);

/// Redraws a guide line from the goal back to the walker every so often, and hides it once the walker is there.
class GuideLine final : public Component {
public:
    Ref<Kit::TutorialArrow> arrow;
    Ref<SceneObject> walker;
    Ref<SceneObject> goal;
    float secondsBetweenRedraws = 0.25f;
    /// Closer than this the line is hidden.
    float arrivedDistance = 1.5f;

    /// Draws it now.
    void Redraw();

protected:
    // Switched off, it leaves the line as it stands; switched on again, it draws at once.
    void HandleEnabled() override { StartRoutine(KeepDrawing(), RoutineEnds::WhenDisabled); }

private:
    Routine KeepDrawing();
};

/// A gold guide line along the smoothed way over the navigation mesh from `walker` to `goal`, with a marker at the
/// goal.
GuideLine& AddGuideLine(SceneObject& parent, SceneObject& walker, SceneObject& goal);

}  // namespace SampleSteering
