/*
 * Turns the pointer into touch and drag events, once a frame. A press that is not over the UI
 * places the centre and raises the touch event with true. While the pointer stays held, each frame
 * hands it to Drag, which raises a direction and a strength, and letting go raises the touch event
 * with false. Drag measures in the pixel radii that HandleCreated works out, so that has to run
 * first.
 */
#include "kit/input/InputManager.hpp"

#include "framework/utilities/EventSystemUtilities.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Screen.hpp"

namespace Kit {

namespace {

constexpr float kShortestOffset = 1e-5f;

}  // namespace

void InputManager::HandleCreated() {
    // With the default shares, a screen of 1080 by 1920 gives radii of 108 and 21.6 pixels.
    const auto shorterSide = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    _maxDragRadius = _dragMax * shorterSide;
    _minDragRadius = _dragMin * shorterSide;
}

void InputManager::HandleFrame() {
    const Vector2 pointer = Input::PointerPosition();
    if (Input::PointerPressed() && !DrelkAssets::Utilities::EventSystemUtilities::IsPointerOverUIObject()) {
        _isTouching = true;
        OnTouchEvent.Raise(true);
        centerPos_ = pointer;
        handlePos_ = pointer;
    }
    if (!_isTouching) {
        return;
    }
    if (!Input::PointerHeld()) {
        isDragging_ = false;
        _isTouching = false;
        OnTouchEvent.Raise(false);
        return;
    }
    Drag(pointer);
}

float InputManager::Strength(float reach) const {
    // Without a largest radius there is nothing to reach, rather than a strength of 0 to 0.
    return _maxDragRadius > 0 ? reach / _maxDragRadius : 0;
}

void InputManager::Drag(Vector2 pointer) {
    handlePos_ = pointer;
    const Vector2 offset = pointer - centerPos_;
    const float length = glm::length(offset);
    // An offset of almost no length becomes a zero vector, since dividing by its length could give
    // values that are not numbers.
    const Vector2 unit = length > kShortestOffset ? offset / length : Vector2(0);
    const float reach = std::min(length, _maxDragRadius);
    // Once a drag has begun, the finger may come back inside the small circle without ending it.
    if (length < _minDragRadius && !isDragging_) {
        return;
    }
    isDragging_ = true;
    const Vector2 drag = unit * reach;
    if (_freeMove) {
        // The centre only moves while the finger is beyond the largest radius, where the goal differs from it.
        const float share = Math::Clamp01(_handleFollowSpeed * Time::Delta());
        // The goal lies one largest radius behind the finger: at a radius of 108, a finger 150
        // right of the centre pulls it towards 42 right.
        centerPos_ = Math::LerpUnclamped(centerPos_, pointer - drag, share);
    }
    if (drag != Vector2(0)) {
        // A drag of no length keeps the last direction.
        _worldDirection = Math::Normalized(Vector3(drag.x, 0, drag.y));
    }
    if (OnDragEvent.HasHandlers()) {
        OnDragEvent.Raise(_worldDirection, _distanceSensitive ? Strength(reach) : 1.0f);
    }
}

}  // namespace Kit
