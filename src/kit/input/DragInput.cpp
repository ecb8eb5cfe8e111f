/*
 * Polls the pointer once a frame and turns a held press into a direction and a ratio. A press
 * outside the interface sets the centre and starts the drag, Drag updates the values while the
 * pointer is held, and lifting it ends the drag and clears them.
 */
#include "kit/input/DragInput.hpp"

#include "framework/utilities/EventSystemUtilities.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/SceneObject.hpp"

namespace DrelkAssets::InputSystem {

namespace {

/// Offsets no longer than this have no direction.
constexpr float kShortestOffset = 0.00001f;

Vector3 PointerPosition() {
    const Vector2 pointer = Input::PointerPosition();
    return {pointer.x, pointer.y, 0};
}

}  // namespace

float DragInput::Radius() const {
    return radiusMultiplier * static_cast<float>(Screen::Height());
}

void DragInput::SetIsDragging(bool isDragging) {
    if (_isDragging == isDragging) {
        return;
    }
    // Set before the event goes out, so handlers already read the new state from IsDragging.
    _isDragging = isDragging;
    (isDragging ? DragStarted : DragFinished).Raise();
}

void DragInput::ForceStopInput() {
    if (_isDragging) {
        SetIsDragging(false);
    }
}

void DragInput::HandleFrame() {
    if (Input::PointerPressed() && !Utilities::EventSystemUtilities::IsPointerOverUIObject()) {
        initialMousePos_ = PointerPosition();
        ratio_ = 0;
        direction_ = Vector3(0);
        if (!_isDragging) {
            SetIsDragging(true);
        }
    }
    if (!_isDragging) {
        return;
    }
    if (!Input::PointerHeld()) {
        // DragFinished goes out before the values are cleared, so its handlers can still read the
        // last pull.
        SetIsDragging(false);
        ratio_ = 0;
        direction_ = Vector3(0);
        return;
    }
    Drag();
}

// With a radius of 50 pixels, a finger 30 straight above the centre gives direction (0, 0, 1) and
// ratio 0.6, screen height becoming depth. At 80 above, the centre moves up by 30 and the ratio is
// 1.
void DragInput::Drag() {
    mousePos_ = PointerPosition();
    float distance = glm::length(initialMousePos_ - mousePos_);
    const float radius = Radius();
    if (distance > radius) {
        // The centre is pulled along behind the finger, a radius away.
        initialMousePos_ = mousePos_ + Math::Normalized(initialMousePos_ - mousePos_) * radius;
        distance = radius;
    }
    const Vector2 offset(mousePos_.x - initialMousePos_.x, mousePos_.y - initialMousePos_.y);
    const float length = glm::length(offset);
    Vector3 direction = length > kShortestOffset ? Vector3(offset.x / length, 0, offset.y / length) : Vector3(0);
    if (reverseDirections) {
        direction = -direction;
    }
    if (relativeTo) {
        direction = relativeTo->TransformDirection(direction);
    }
    direction_ = direction;
    // A stick of no size has no pull, rather than a ratio of 0 to 0.
    ratio_ = radius > 0 ? distance / radius : 0;
    Dragging.Raise();
}

}  // namespace DrelkAssets::InputSystem
