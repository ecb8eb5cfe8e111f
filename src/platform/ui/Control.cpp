/*
 * Tracks one finger per control and turns its pointer events into a pressed state that listeners
 * hear about only when it changes. A press starts on a usable control, pauses while the finger is
 * outside, and ends on release, disabling or a change of interactability.
 */
#include "platform/ui/Control.hpp"

#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EnabledComponents.hpp"

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) {
        LetGo();
        InteractableChanged.Raise(interactable);
    }
}

bool Control::IsUsable() const {
    // One locked group at any level is enough; an unlocked group nearer the control cannot
    // override it.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const CanvasGroup* group = FindEnabled<CanvasGroup>(*object); group && !group->interactable) {
            return false;
        }
    }
    return interactable_ && IsActiveAndEnabled();
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (IsUsable()) {
        // A second finger takes over the press, so the first one's release no longer matches and
        // is ignored.
        finger_ = event.finger;
        SetPressed(true);
    }
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (event.finger == finger_) {
        LetGo();
    }
}

void Control::OnPointerEnter(const PointerEvent& event) {
    if (event.finger == finger_) {
        SetPressed(true);
    }
}

void Control::OnPointerExit(const PointerEvent& event) {
    if (event.finger == finger_) {
        // Keeps `finger_`, so that sliding back in presses again.
        SetPressed(false);
    }
}

void Control::HandleDisabled() {
    LetGo();
}

void Control::SetPressed(bool isPressed) {
    if (std::exchange(isPressed_, isPressed) != isPressed) {
        PressedChanged.Raise(isPressed);
    }
}

void Control::LetGo() {
    // Cleared before listeners run, so a later enter by that finger cannot press again.
    finger_ = kNoFinger;
    SetPressed(false);
}
