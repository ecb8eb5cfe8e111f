/*
 * A click flips the value in the SettingToggleImpl, and StateChanged then tells listeners to read
 * it again through IsOn.
 */
#include "framework/settings/SettingToggle.hpp"

#include "framework/settings/SettingToggleImpl.hpp"
#include "platform/ui/Button.hpp"

namespace DrelkAssets::Settings {

bool SettingToggle::IsOn() const {
    return impl->IsOn();
}

void SettingToggle::HandleCreated() {
    impl = Object().Get<SettingToggleImpl>();
    button->onClick.Add(*this, &SettingToggle::Toggle);
}

void SettingToggle::HandleEnabled() {
    // The value may have changed while this was disabled, so listeners refresh without a
    // transition.
    StateChanged.Raise(/*animate=*/false);
}

void SettingToggle::Toggle() {
    impl->SetIsOn(!impl->IsOn());
    StateChanged.Raise(/*animate=*/true);
}

}  // namespace DrelkAssets::Settings
