#pragma once

#include "platform/scene/Component.hpp"

class Toggle;

/// Remembers the state of its object's toggle between runs. The default is the state that its recipe gave the toggle.
class ToggleManager : public Component {
public:
    std::string key;

    void OnValueChanged(bool isOn);
    void SetToDefaultValue();
    /// Takes the toggle's present state for the default.
    void SetDefaultValue();

    void HandleCreated() override;
    void HandleStarted() override;

private:
    bool defaultValue = false;
    Ref<Toggle> toggle;
};
