#pragma once

#include "platform/core/Math.hpp"

/// What happened to the window since the last pump.
struct WindowEvents {
    bool quit = false;
    /// Whether the window is minimised now; it stays set from pump to pump.
    bool minimised = false;
    /// Whether the player touched, clicked, moved the mouse, turned its wheel or typed.
    bool touched = false;
};

/// Drains the system's event queue once a frame, passing touches, the mouse and the keyboard on to `InputFeed`.
class EventPump {
public:
    /// `screenSize` is the size in pixels of the picture that fills the window.
    WindowEvents Pump(Vector2 screenSize);

private:
    bool minimised_ = false;
};
