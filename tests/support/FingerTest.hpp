#pragma once

#include "platform/input/Input.hpp"
#include "platform/input/InputFeed.hpp"
#include "support/GameTest.hpp"

/// A game test for whatever follows one finger: each touch is fed and then played for a frame.
class FingerTest : public GameTest {
protected:
    void Press(Vector2 at) {
        InputFeed::Press(at);
        StepFrames();
    }
    void MoveTo(Vector2 at) {
        InputFeed::Move(at);
        StepFrames();
    }
    /// Lifts the finger where it is.
    void Release() {
        InputFeed::Release(Input::PointerPosition());
        StepFrames();
    }
};
