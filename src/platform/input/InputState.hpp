#pragma once

#include "platform/core/Ref.hpp"
#include "platform/input/Input.hpp"

#include <bitset>
#include <optional>
#include <string>
#include <vector>

/// The run's queue of input events and what they amount to in this frame. It stands behind `Input` and `InputFeed`.
class InputState : public Referent {
public:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    struct FingerEvent {
        TouchPhase phase;
        int finger;
        Vector2 position;
    };

    struct KeyboardInput {
        Keys pressed;
        Keys held;
        std::string text;
    };

    struct Pointer {
        Vector2 position;
        /// The finger that plays it while it is down.
        std::optional<int> finger;
        bool pressed = false;
        bool released = false;
    };

    InputState();

    // What has arrived since the frame began.
    std::vector<FingerEvent> fingerQueue;
    KeyboardInput nextKeyboard;
    float nextWheel = 0;

    // This frame.
    std::vector<Touch> touches;
    Pointer pointer;
    KeyboardInput keyboard;
    float wheel = 0;
    bool isKeyboardWanted = false;

    bool IsPinching() const { return pinch_.has_value(); }

private:
    /// Two fingers on either side of `center`.
    struct Pinch {
        Vector2 center;
        float reach;
        float targetReach;
    };

    void Latch();
    void AgeTouches();
    /// False when the event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    void FollowWithPointer(const FingerEvent& event);
    void PlayPinch();
    void MovePinchFingers(TouchPhase phase);
    Touch* FindTouch(int finger);

    std::optional<Pinch> pinch_;
};
