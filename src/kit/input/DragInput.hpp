#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::InputSystem {

/// A floating stick under one finger: a press anywhere outside the interface sets its centre, and the drag from there
/// gives a direction on the ground and how far the finger has pulled, up to the stick's radius. The centre trails
/// after a finger that pulls beyond it.
class DragInput : public Component {
public:
    Event<> DragStarted;
    Event<> Dragging;
    Event<> DragFinished;

    /// The stick's radius as a share of the screen's height.
    float radiusMultiplier = 0.05f;
    /// Optional: the frame, such as a camera rig, in whose axes the direction is given. Only its turn counts.
    Ref<SceneObject> relativeTo;
    /// Turns the direction round, for a stick that pushes rather than pulls.
    bool reverseDirections = false;

    bool IsDragging() const { return _isDragging; }
    /// In screen pixels: the stick's centre, and where the pointer was last seen.
    Vector3 InitialMousePos() const { return initialMousePos_; }
    void SetInitialMousePos(Vector3 position) { initialMousePos_ = position; }
    Vector3 MousePos() const { return mousePos_; }
    void SetMousePos(Vector3 position) { mousePos_ = position; }
    /// Of length 1 along the ground, or zero.
    Vector3 Direction() const { return direction_; }
    void SetDirection(Vector3 direction) { direction_ = direction; }
    /// From 0 at the centre to 1 at the radius.
    float Ratio() const { return ratio_; }
    void SetRatio(float ratio) { ratio_ = ratio; }
    /// In pixels.
    float Radius() const;

    /// Ends the drag as if the finger had lifted, but keeps its last direction and ratio. The finger has to come up
    /// and go down again before it drags anew.
    void ForceStopInput();

protected:
    /// Raises `DragStarted` or `DragFinished` when the value changes.
    void SetIsDragging(bool isDragging);
    void HandleFrame() override;

private:
    /// Follows the pointer while it is held, once the press has begun a drag.
    void Drag();

    bool _isDragging = false;
    Vector3 initialMousePos_{0, 0, 0};
    Vector3 mousePos_{0, 0, 0};
    Vector3 direction_{0, 0, 0};
    float ratio_ = 0;
};

}  // namespace DrelkAssets::InputSystem
