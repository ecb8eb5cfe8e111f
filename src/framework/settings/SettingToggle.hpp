#pragma once

#include "platform/scene/Component.hpp"

class Button;

namespace DrelkAssets::Settings {

class SettingToggleImpl;

/// An on/off button of the settings. The `SettingToggleImpl` of its object holds the value, and the `SettingToggleUI`s
/// there show it.
class SettingToggle : public Component {
public:
    /// The argument says whether the display may animate.
    Event<bool> StateChanged;
    Ref<Button> button;

    bool IsOn() const;

    void HandleCreated() override;
    void HandleEnabled() override;

private:
    void Toggle();

    Ref<SettingToggleImpl> impl;
};

}  // namespace DrelkAssets::Settings
