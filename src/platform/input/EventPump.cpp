/*
 * Drains SDL's event queue once per call and passes pointer, key, wheel and text events to
 * InputFeed. Pump first matches text input to what the game wants, then sorts each event: quitting
 * and changes of the window's state go into the result, and the rest goes through Feed. Positions
 * from mouse and fingers both become fractions of the window and then screen pixels with y
 * pointing up. Only the minimised state outlives a call.
 */
#include "platform/input/EventPump.hpp"

#include "platform/input/InputFeed.hpp"

#include <SDL.h>
#include <optional>

namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_0 && code <= SDLK_9) {
        // Relies on the digits being consecutive in Key as they are in SDL: SDLK_7 lies 7 above
        // SDLK_0 and so becomes Digit0 + 7. The keypad's digits have other codes and are not
        // matched.
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    }
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_b:
            return Key::B;
        case SDLK_n:
            return Key::N;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

/// From fractions of the window, measured from its top left.
Vector2 ToScreen(Vector2 fraction, Vector2 screenSize) {
    // The y axis is turned over, because the screen's origin is at the bottom left. On a screen of
    // 1080 by 1920, the fraction (0.25, 0.1) becomes (270, 1728).
    return Vector2(fraction.x, 1.0f - fraction.y) * screenSize;
}

/// The mouse reports window points, which on a dense display are larger than pixels.
Vector2 MouseToScreen(Uint32 windowId, int x, int y, Vector2 screenSize) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // The event's id may match no window, for instance once that window has closed. The last known
    // position then stands in, so a release still reaches the feed.
    if (window == nullptr) {
        return Input::PointerPosition();
    }
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // Dividing by the size in points cancels the display's density: in a window of 540 by 960
    // points, (135, 96) is the fraction (0.25, 0.1) whatever the pixel count.
    return ToScreen(Vector2(x, y) / Vector2(width, height), screenSize);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vector2 screenSize) {
    // The system echoes touches as mouse events; the fingers themselves are fed already.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const Vector2 position = MouseToScreen(event.windowID, event.x, event.y, screenSize);
    if (event.state == SDL_PRESSED) {
        InputFeed::Press(position);
    } else {
        InputFeed::Release(position);
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vector2 screenSize) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;  // A touchpad: it moves the mouse.
    }
    constexpr SDL_FingerID kIdMask = 0xFFFFFF;
    // SDL's finger ids are 64 bits wide. The low 24 bits plus 1 fit an int and are never 0.
    const int finger = 1 + static_cast<int>(event.fingerId & kIdMask);
    const Vector2 position = ToScreen({event.x, event.y}, screenSize);
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::Press(position, finger);
    } else if (event.type == SDL_FINGERUP) {
        InputFeed::Release(position, finger);
    } else {
        InputFeed::Move(position, finger);
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    if (!key) {
        return;
    }
    // A held key sends further key-down events, and each one calls PressKey again.
    if (event.state == SDL_PRESSED) {
        InputFeed::PressKey(*key);
    } else {
        InputFeed::ReleaseKey(*key);
    }
}

void Feed(const SDL_Event& event, Vector2 screenSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedMouseButton(event.button, screenSize);
            break;
        case SDL_MOUSEMOTION:
            // As with buttons, motion echoed from a touch is skipped, or one finger would move two
            // pointers.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                InputFeed::Move(MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y, screenSize));
            }
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::TurnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(event.tfinger, screenSize);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            FeedKey(event.key);
            break;
        case SDL_TEXTINPUT:
            // SDL sends this only while text input is active, which ShowKeyboardIfWanted controls.
            // Typed characters come this way, apart from the keys in ToKey.
            InputFeed::Type(event.text.text);
            break;
        default:
            break;
    }
}

// Covers keys, wheel and text as well as pointers. The cases are those that Feed handles, so an
// input event added there belongs here too.
bool IsTouch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

void ShowKeyboardIfWanted() {
    // SDL's own state is compared first, so that starting and stopping happen only on a change and
    // not in every frame.
    const bool isShown = SDL_IsTextInputActive() == SDL_TRUE;
    if (Input::IsKeyboardWanted() && !isShown) {
        SDL_StartTextInput();
    } else if (!Input::IsKeyboardWanted() && isShown) {
        SDL_StopTextInput();
    }
}

}  // namespace

WindowEvents EventPump::Pump(Vector2 screenSize) {
    ShowKeyboardIfWanted();

    WindowEvents result;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The window member of the event union is meaningful only for window events; others count
        // as no change.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT) {
            // Quitting does not end the loop, so input queued behind it is still fed.
            result.quit = true;
        } else if (change == SDL_WINDOWEVENT_MINIMIZED) {
            minimised_ = true;
        } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
            minimised_ = false;
        } else {
            result.touched |= IsTouch(event);
            Feed(event, screenSize);
        }
    }
    // Copied from the member because SDL reports only changes: a window minimised frames ago sends
    // nothing new, yet is still minimised.
    result.minimised = minimised_;
    return result;
}
