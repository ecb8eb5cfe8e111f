#pragma once

#include "platform/input/Input.hpp"
#include "platform/scene/Component.hpp"

/// Runs an action list in each frame in which a key went down.
class KeyDownListener : public Component {
public:
    Key key = Key::Space;
    Event<> onKeyDown;

    void HandleFrame() override {
        if (Input::KeyPressed(key)) {
            onKeyDown.Raise();
        }
    }
};
