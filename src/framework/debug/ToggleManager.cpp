/*
 * Restores a toggle's saved state when its object starts and stores each later change under `key`.
 */
#include "framework/debug/ToggleManager.hpp"

#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Toggle.hpp"

void ToggleManager::HandleCreated() {
    toggle = Object().Get<Toggle>();
    toggle->onValueChanged.Add(*this, &ToggleManager::OnValueChanged);
    // Must come before `HandleStarted` puts the saved state into the toggle, or that state would
    // become the default.
    SetDefaultValue();
}

void ToggleManager::HandleStarted() {
    toggle->SetIsOn(SaveStore().GetBool(key, defaultValue));
    // The listeners need the saved state even when the toggle showed it already.
    toggle->onValueChanged.Raise(toggle->IsOn());
}

void ToggleManager::OnValueChanged(bool isOn) {
    SaveStore().SetBool(key, isOn);
}

void ToggleManager::SetToDefaultValue() {
    SaveStore().DeleteKey(key);
    toggle->SetIsOn(defaultValue);
}

void ToggleManager::SetDefaultValue() {
    defaultValue = toggle->IsOn();
}
