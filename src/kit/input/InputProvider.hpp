#pragma once

#include "kit/input/InputManager.hpp"
#include "platform/scene/Assets.hpp"

namespace Kit {

/// How scene objects reach the joystick without a reference to it: the one in the scene, or one made from the
/// template that outlives scene loads.
class InputProvider : public Asset {
public:
    Ref<Kit::InputManager> _template;
    Ref<Kit::InputManager> _cachedInputManager;

    /// The one found or made before; else the first in the open scene; else a new one from the template (or a plain
    /// one without a template), kept across scene loads.
    Kit::InputManager& InputManager();

    /// The joystick's own events.
    Event<Vector3, float>& OnDrag() { return InputManager().OnDragEvent; }
    Event<bool>& OnTouch() { return InputManager().OnTouchEvent; }
};

}  // namespace Kit
