#pragma once

#include "platform/core/Math.hpp"

#include <span>
#include <string_view>

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in this frame. Positions are screen pixels from the bottom left.
struct Touch {
    int id = 0;
    Vector2 position{};
    Vector2 delta{};
    TouchPhase phase = TouchPhase::Began;
    /// One of the two fingers that stand for the mouse wheel: it zooms maps, but presses nothing.
    bool isWheelPinch = false;
};

// New keys go at the end, so that the number of each key stays as it was.
// clang-format off
enum class Key {
    Space, Enter, Escape, Backspace, Delete, Left, Right, Home, End,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    B, N, Up, Down,
    Count
};
// clang-format on

/// What the player is doing, latched once a frame: every reader of a frame sees the same answers.
/// A finger always gets one frame for its press and another for its release, however quick the tap.
namespace Input {

/// The fingers on the screen, oldest first, including those that lift in this frame. The mouse is one of them.
std::span<const Touch> Touches();
int TouchCount();
/// Throws unless `index` is below `TouchCount()`.
const Touch& GetTouch(int index);

/// The primary pointer is the mouse, or the finger that touched an empty screen.
Vector2 PointerPosition();
bool PointerPressed();   ///< It went down in this frame.
bool PointerHeld();      ///< It is down, the frame of the press included.
bool PointerReleased();  ///< It went up in this frame.

/// Notches that the wheel turned in this frame, positive away from the player.
float WheelDelta();

/// The key went down in this frame, or repeated.
bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool AnyKeyPressed();
/// The UTF-8 text typed in this frame.
std::string_view TypedText();

/// A focused text field asks for the keyboard, which on a phone has to be brought up.
void SetKeyboardWanted(bool wanted);
bool IsKeyboardWanted();

}  // namespace Input
