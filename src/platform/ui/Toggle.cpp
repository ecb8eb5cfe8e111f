/*
 * Keeps the state and the checkmark in step; a tap goes through SetIsOn, which raises the event
 * last.
 */
#include "platform/ui/Toggle.hpp"

void Toggle::SetIsOn(bool isOn) {
    if (isOn != isOn_) {
        SetIsOnWithoutNotify(isOn);
        onValueChanged.Raise(isOn);
    }
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    isOn_ = isOn;
    if (checkmark) {
        checkmark->SetActive(isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        SetIsOn(!isOn_);
    }
}
