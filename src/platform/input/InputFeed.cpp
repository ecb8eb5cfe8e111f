/*
 * Collects events in the "next" half of the shared `InputState`, where they stay unseen by `Input`
 * until `InputState::Latch` takes them over as a frame begins.
 */
#include "platform/input/InputFeed.hpp"

#include "platform/core/Services.hpp"
#include "platform/input/InputState.hpp"

namespace InputFeed {

namespace {

InputState& State() {
    return Services::Get<InputState>();
}

}  // namespace

void Press(Vector2 position, int finger) {
    State().fingerQueue.push_back({TouchPhase::Began, finger, position});
}

void Move(Vector2 position, int finger) {
    State().fingerQueue.push_back({TouchPhase::Moved, finger, position});
}

void Release(Vector2 position, int finger) {
    State().fingerQueue.push_back({TouchPhase::Ended, finger, position});
}

void TurnWheel(float notches) {
    // Turns within a frame add up, so +1 and -1 cancel out and play no pinch.
    State().nextWheel += notches;
}

void PressKey(Key key) {
    State().nextKeyboard.pressed.set(static_cast<std::size_t>(key));
    State().nextKeyboard.held.set(static_cast<std::size_t>(key));
}

void ReleaseKey(Key key) {
    // `pressed` stays set, so a key tapped between two frames still shows as pressed, though not
    // as held.
    State().nextKeyboard.held.reset(static_cast<std::size_t>(key));
}

void Type(std::string_view text) {
    State().nextKeyboard.text += text;
}

// Held keys don't count, or a key kept down would look like endless work.
bool IsBusy() {
    const InputState& state = State();
    return !state.fingerQueue.empty() || state.nextKeyboard.pressed.any() || !state.nextKeyboard.text.empty() ||
           state.nextWheel != 0 || state.IsPinching();
}

}  // namespace InputFeed
