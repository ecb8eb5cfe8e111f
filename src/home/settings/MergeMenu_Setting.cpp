/*
 * Connects the settings menu to the shared open and close events while it is enabled, and its
 * close button to the same RemoveWaiting as the close event. OpenNowExtra writes the version text
 * anew each time it runs.
 */
#include "home/settings/MergeMenu_Setting.hpp"

#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"

void MergeMenu_Setting::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_Setting::RemoveWaiting);
}

void MergeMenu_Setting::HandleEnabled() {
    eventHolder->CallMenuOpenEventSettings.Add(*this, &MergeMenu_Setting::AddWaitingToOpen);
    eventHolder->CallMenuCloseEventSettings.Add(*this, &MergeMenu_Setting::RemoveWaiting);
}

void MergeMenu_Setting::HandleDisabled() {
    eventHolder->CallMenuOpenEventSettings.RemoveAll(*this);
    eventHolder->CallMenuCloseEventSettings.RemoveAll(*this);
}

void MergeMenu_Setting::OpenNowExtra() {
    versionText->text = playerDataHolder->GetShowVersionString();
}
