/*
 * Handles clicks on the settings buttons and picks their sprites from isActive. A switch flips its
 * toggle and redraws, the rate-us button raises two menu events, and the language button makes its
 * menu on the first click and reopens that one later.
 */
#include "home/settings/MergeMenu_SettingsButton.hpp"

#include "framework/settings/SettingToggleImpl.hpp"
#include "home/settings/MergeMenu_SettingsLanguage.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

void MergeMenu_SettingsButton::HandleCreated() {
    _button->onClick.Add(*this, &MergeMenu_SettingsButton::OnClick);
}

void MergeMenu_SettingsButton::RefreshGraphic() {
    Log::Info("{} isOn. {}", Object().Name(), isActive());
    const auto show = [this](const Ref<Image>& image, const std::vector<Ref<Sprite>>& sprites) {
        if (!sprites.empty()) {
            // The base isActive returns true, so a button without a setting shows its second
            // sprite when it has two.
            image->sprite = sprites[isActive() && sprites.size() > 1 ? 1 : 0];
        }
    };
    show(iconImage, iconSprites);
    show(buttonImage, buttonSprites);
}

bool MergeMenu_SettingsButton_Switch::isActive() const {
    return _toggle->IsOn();
}

void MergeMenu_SettingsButton_Switch::OnClick() {
    _toggle->SetIsOn(!isActive());
    RefreshGraphic();
}

void MergeMenu_SettingsButton_RateUs::OnClick() {
    eventHolder->CallMenuOpenRateUsEvent.Raise();
    eventHolder->CallMenuCloseEventSettings.Raise();
}

void MergeMenu_SettingsButton_Language::HandleStarted() {
    // Called only to store the language at the first start, before a choice made here can change
    // it.
    FirstLanguageName();
    RefreshGraphic();
}

std::string MergeMenu_SettingsButton_Language::FirstLanguageName() const {
    // The key is written once, so later language changes leave the stored name alone.
    if (!SaveStore().HasKey(saveKeyFirstLanguageName)) {
        SaveStore().SetString(saveKeyFirstLanguageName, Localization::CurrentLanguage());
    }
    return SaveStore().GetString(saveKeyFirstLanguageName);
}

void MergeMenu_SettingsButton_Language::OnClick() {
    if (!_settingsLanguage) {
        _settingsLanguage = MergeMenu_SettingsLanguage::Create(*settingsLanguagePref, menuParent.Get());
    }
    _settingsLanguage->MenuOpen();
}
