/*
 * Passes calls on to the raycaster and the pointers of the current UiSystem, which is looked up
 * anew each time, so no state is kept here.
 */
#include "platform/ui/UiEvents.hpp"

#include "platform/ui/UiSystem.hpp"

namespace UiEvents {

void RaycastAll(Vector2 screenPoint, std::vector<UiHit>& hits) {
    UiSystem::Current().raycaster.Cast(screenPoint, hits);
}

UiHit Raycast(Vector2 screenPoint) {
    return UiSystem::Current().raycaster.CastForTopmost(screenPoint);
}

bool IsPointerOverUi() {
    // A cast that meets nothing gives a hit without an object.
    return static_cast<bool>(Raycast(Input::PointerPosition()).object);
}

const PointerEvent* LastPointerEvent() {
    return UiSystem::Current().pointers.LastEvent();
}

SceneObject* Focused() {
    return UiSystem::Current().pointers.Focused();
}

void SetFocused(SceneObject* object) {
    UiSystem::Current().pointers.SetFocused(object);
}

}  // namespace UiEvents
