/*
 * Looks up the shared drag input on demand and keeps it in _instance, so searching or creating
 * happens again only once that reference is empty.
 */
#include "kit/input/DragInputProvider.hpp"

#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"

namespace DrelkAssets::InputSystem {

InputSystem::DragInput& DragInputProvider::DragInput() {
    if (_instance) {
        return *_instance;
    }
    if (auto* found = Scenes::Find<InputSystem::DragInput>()) {
        _instance = *found;
    } else if (template_) {
        _instance = Instantiate(*template_);
    } else {
        _instance = SceneObject::Create("DragInput").Add<InputSystem::DragInput>();
    }
    return *_instance;
}

}  // namespace DrelkAssets::InputSystem
