/*
 * Hands out one joystick, looked for or made on first use and remembered for later calls.
 */
#include "kit/input/InputProvider.hpp"

#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"

namespace Kit {

Kit::InputManager& InputProvider::InputManager() {
    if (_cachedInputManager) {
        return *_cachedInputManager;
    }
    if (auto* found = Scenes::Find<Kit::InputManager>()) {
        _cachedInputManager = *found;
        return *found;
    }
    Kit::InputManager& made =
        _template ? Instantiate(*_template) : SceneObject::Create("InputManager").Add<Kit::InputManager>();
    // A joystick found in the scene has already been returned above, so only one made here is
    // kept.
    made.Object().KeepAcrossScenes();
    _cachedInputManager = made;
    return made;
}

}  // namespace Kit
