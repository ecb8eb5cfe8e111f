/*
 * Answers each question from the one shared `InputState`, whose touches, pointer, wheel and keys
 * change when it latches, so calls within a frame agree.
 */
#include "platform/input/Input.hpp"

#include "platform/core/Services.hpp"
#include "platform/input/InputState.hpp"

namespace Input {

namespace {

InputState& State() {
    return Services::Get<InputState>();
}

}  // namespace

// The span looks into the live vector, which the next latch changes: copy whatever has to outlast
// the frame.
std::span<const Touch> Touches() {
    return State().touches;
}

int TouchCount() {
    return static_cast<int>(State().touches.size());
}

const Touch& GetTouch(int index) {
    // A negative index turns into a huge unsigned one, so `at` throws for it as well.
    return State().touches.at(static_cast<std::size_t>(index));
}

Vector2 PointerPosition() {
    return State().pointer.position;
}

bool PointerPressed() {
    return State().pointer.pressed;
}

bool PointerHeld() {
    return State().pointer.finger.has_value();
}

bool PointerReleased() {
    return State().pointer.released;
}

float WheelDelta() {
    return State().wheel;
}

bool KeyPressed(Key key) {
    return State().keyboard.pressed.test(static_cast<std::size_t>(key));
}

bool KeyHeld(Key key) {
    return State().keyboard.held.test(static_cast<std::size_t>(key));
}

bool AnyKeyPressed() {
    return State().keyboard.pressed.any();
}

std::string_view TypedText() {
    return State().keyboard.text;
}

void SetKeyboardWanted(bool wanted) {
    // Not latched: readers see it at once, and it stays until set again.
    State().isKeyboardWanted = wanted;
}

bool IsKeyboardWanted() {
    return State().isKeyboardWanted;
}

}  // namespace Input
