#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class Image;
class Sprite;

namespace DrelkAssets::Settings {

class SettingToggle;

/// Shows the value of the `SettingToggle` of its object.
class SettingToggleUI : public Component {
public:
    void HandleCreated() override;
    void HandleStarted() override;

protected:
    virtual void UpdateUI(bool animate) = 0;

    Ref<SettingToggle> settingToggle;
};

class SettingToggleUI_SpriteSwap : public SettingToggleUI {
public:
    Ref<Image> image;
    Ref<Sprite> onIcon;
    Ref<Sprite> offIcon;

protected:
    void UpdateUI(bool animate) override;
};

/// A sliding switch: its fill spans the whole parent when on, and is hidden at half the width when off.
class SettingToggleUI_Switch : public SettingToggleUI {
public:
    Ref<Image> fill;
    /// In game seconds.
    float duration = 0;
    AnimationCurve curve;

protected:
    void UpdateUI(bool animate) override;

private:
    Routine Slide(bool animate);
};

}  // namespace DrelkAssets::Settings
