/*
 * Turns queued events into one frame's steady picture of the input. As a frame begins, `Latch`
 * ages the touches, applies finger events until one has to wait, takes over the keyboard and
 * wheel, and lastly plays the wheel as a pinch. That order matters: events are checked against
 * aged touches, and the pinch depends on this frame's touches, pointer and wheel.
 */
#include "platform/input/InputState.hpp"

#include "platform/input/InputFeed.hpp"
#include "platform/scene/Application.hpp"

namespace {

// Distances are pixels from the pinch's centre to each finger.
constexpr float kStartReach = 100;
constexpr float kLeastReach = 10;
constexpr float kReachPerNotch = 40;
constexpr float kMostReachPerFrame = 11;
// Negative, so that they never clash with the mouse's 0 or real fingers from 1 up.
constexpr int kPinchFingers[] = {-1, -2};

}  // namespace

InputState::InputState() {
    Application::On(FramePhase::Begin).Add(*this, &InputState::Latch);
}

void InputState::Latch() {
    AgeTouches();
    pointer.pressed = false;
    pointer.released = false;
    // Stops at the first event that must wait and keeps everything behind it, other fingers'
    // events included, so the order of arrival survives.
    const auto firstToWait = std::ranges::find_if_not(fingerQueue, [this](const auto& event) { return Apply(event); });
    fingerQueue.erase(fingerQueue.begin(), firstToWait);

    keyboard = nextKeyboard;
    // `held` is left alone: it carries over until `ReleaseKey` clears it.
    nextKeyboard.pressed.reset();
    nextKeyboard.text.clear();

    wheel = std::exchange(nextWheel, 0);
    PlayPinch();
}

void InputState::AgeTouches() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool InputState::Apply(const FingerEvent& event) {
    Touch* touch = FindTouch(event.finger);
    // A finger does one kind of thing in a frame, so that a quick swipe is seen to press, to move and to lift.
    if (touch && touch->phase != TouchPhase::Stationary && touch->phase != event.phase) {
        return false;
    }
    // Must come before the new touch is added, since a press becomes the pointer only if no finger
    // but the pinch's is listed.
    FollowWithPointer(event);
    if (!touch) {
        if (event.phase == TouchPhase::Began) {
            touches.push_back({.id = event.finger, .position = event.position});
        }
    } else if (event.phase == TouchPhase::Ended ||
               (event.phase == TouchPhase::Moved && event.position != touch->position)) {
        // Several moves in one frame add up: from x = 0 to 3 and then 7 gives a delta of 7.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.phase;
    }
    return true;
}

void InputState::FollowWithPointer(const FingerEvent& event) {
    if (event.phase == TouchPhase::Began && std::ranges::all_of(touches, &Touch::isWheelPinch)) {
        pointer.finger = event.finger;
        pointer.pressed = true;
    }
    // Once another finger has released the pointer, the mouse can't shift the place of that
    // release within the same frame.
    const bool isHovering = !pointer.finger && !pointer.released && event.finger == InputFeed::kMouseFinger;
    if (isHovering || pointer.finger == event.finger) {
        pointer.position = event.position;
    }
    if (event.phase == TouchPhase::Ended && pointer.finger == event.finger) {
        pointer.finger.reset();
        pointer.released = true;
    }
}

void InputState::PlayPinch() {
    if (!pinch_) {
        if (wheel != 0 && touches.empty()) {
            // One notch aims for 100 + 40 = 140, reached over four frames as 111, 122, 133 and
            // 140, and the fingers lift in the frame after. Three notches back would give -20, so
            // the reach stops at 10.
            pinch_ = {pointer.position, kStartReach, std::max(kStartReach + wheel * kReachPerNotch, kLeastReach)};
            MovePinchFingers(TouchPhase::Began);
        }
        return;
    }
    pinch_->targetReach = std::max(pinch_->targetReach + wheel * kReachPerNotch, kLeastReach);
    // A real press cuts the pinch short, wherever it has got to.
    if (pinch_->reach == pinch_->targetReach || pointer.pressed) {
        MovePinchFingers(TouchPhase::Ended);
        pinch_.reset();
    } else {
        pinch_->reach = Math::MoveTowards(pinch_->reach, pinch_->targetReach, kMostReachPerFrame);
        MovePinchFingers(TouchPhase::Moved);
    }
}

void InputState::MovePinchFingers(TouchPhase phase) {
    for (const int finger : kPinchFingers) {
        const float side = finger == kPinchFingers[0] ? -1.0f : 1.0f;
        const Vector2 position = pinch_->center + Vector2(side * pinch_->reach, 0);
        if (Touch* touch = FindTouch(finger)) {
            *touch = {finger, position, position - touch->position, phase, true};
        } else {
            touches.push_back({finger, position, {}, phase, true});
        }
    }
}

// The pointer is good only until `touches` next grows or shrinks.
Touch* InputState::FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}
