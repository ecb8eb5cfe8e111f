/*
 * Shows and hides the list of languages, and lets each entry switch the game to its own. Choosing
 * an entry reports the change, sets the language and loads the start scene, in that order.
 */
#include "home/settings/MergeMenu_SettingsLanguage.hpp"

#include "framework/values/ScriptableValue.hpp"
#include "home/loading/LoadingSceneHelper.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/Button.hpp"
#include "services/analytics/AnalyticsManager.hpp"

using DrelkAssets::Analytics::AnalyticsManager;

MergeMenu_SettingsLanguage& MergeMenu_SettingsLanguage::Create(const MergeMenu_SettingsLanguage& menuTemplate,
                                                               SceneObject* parent) {
    return Instantiate(menuTemplate, parent);
}

void MergeMenu_SettingsLanguage::HandleCreated() {
    closeButton->onClick.Add(*this, &MergeMenu_SettingsLanguage::MenuClose);
}

void MergeMenu_SettingsLanguage::HandleEnabled() {
    eventHolder->CallMenuOpenEventSettings.Add(*this, &MergeMenu_SettingsLanguage::MenuOpen);
}

void MergeMenu_SettingsLanguage::HandleDisabled() {
    eventHolder->CallMenuOpenEventSettings.RemoveAll(*this);
}

void MergeMenu_SettingsLanguage_Button::HandleCreated() {
    // The mark is set once and not refreshed, which suffices because choosing another language
    // loads a scene.
    checkMarkObject->SetActive(IsCurrent());
    _button->onClick.Add(*this, &MergeMenu_SettingsLanguage_Button::Choose);
}

bool MergeMenu_SettingsLanguage_Button::IsCurrent() const {
    return languageName == Localization::CurrentLanguage();
}

void MergeMenu_SettingsLanguage_Button::Choose() {
    // Choosing the present language sends no event and loads nothing.
    if (IsCurrent()) {
        return;
    }
    AnalyticsManager::TrackDesignEvent("Language:ChangeTo:" + languageName);
    // The language must be set before the load, so that the scene comes up in it.
    Localization::SetLanguage(languageName);
    LoadingSceneHelper::Load(*startLoadinScene);
}
