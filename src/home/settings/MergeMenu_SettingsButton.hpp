#pragma once

#include "platform/scene/Component.hpp"

class Button;
class Image;
class MergeEventHolderSciptable;
class MergeMenu_SettingsLanguage;
class Sprite;

namespace DrelkAssets::Settings {
class SettingToggleImpl;
}

/// A button of the settings menu, whose pictures show whether its setting is on.
class MergeMenu_SettingsButton : public Component {
public:
    Ref<Button> _button;
    // Each list is off, then on. A shorter one gives its last sprite; an empty one leaves the image alone.
    Ref<Image> iconImage;
    std::vector<Ref<Sprite>> iconSprites;
    Ref<Image> buttonImage;
    std::vector<Ref<Sprite>> buttonSprites;

    virtual bool isActive() const { return true; }
    virtual void OnClick() {}
    void RefreshGraphic();

    void HandleCreated() override;
    void HandleStarted() override { RefreshGraphic(); }
};

/// Flips a setting.
class MergeMenu_SettingsButton_Switch : public MergeMenu_SettingsButton {
public:
    Ref<DrelkAssets::Settings::SettingToggleImpl> _toggle;

    bool isActive() const override;
    void OnClick() override;
};

class MergeMenu_SettingsButton_Music : public MergeMenu_SettingsButton_Switch {};
class MergeMenu_SettingsButton_SFX : public MergeMenu_SettingsButton_Switch {};
class MergeMenu_SettingsButton_Vibration : public MergeMenu_SettingsButton_Switch {};

/// Leaves the settings for the rate-us menu.
class MergeMenu_SettingsButton_RateUs : public MergeMenu_SettingsButton {
public:
    Ref<MergeEventHolderSciptable> eventHolder;

    void OnClick() override;
};

/// Opens the choice of languages over the settings.
class MergeMenu_SettingsButton_Language : public MergeMenu_SettingsButton {
public:
    Ref<MergeMenu_SettingsLanguage> settingsLanguagePref;
    /// Inside the settings' content, so that the choice goes when the settings close.
    Ref<SceneObject> menuParent;
    std::string saveKeyFirstLanguageName = "FirstLanguageName";

    /// The language that was in use when this was first asked.
    std::string FirstLanguageName() const;
    void OnClick() override;

    void HandleStarted() override;

private:
    Ref<MergeMenu_SettingsLanguage> _settingsLanguage;
};
