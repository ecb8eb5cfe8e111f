/*
 * Joins the queue when the HUD's chest button reports that no chest is left. It leaves by the
 * close button, or by the play button, which asks for the play menu first.
 */
#include "home/menus/MergeMenu_Chest.hpp"

#include "home/hud/HUDButton_Chest.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "platform/ui/Button.hpp"

void MergeMenu_Chest::AwakeExtra() {
    hudButtonChest->OnNoChestEvent.Add(*this, &MergeMenu_Chest::AddWaitingToOpen);
    closeButton->onClick.Add(*this, &MergeMenu_Chest::RemoveWaiting);
    playButton->onClick.Add(*this, [this] {
        menuPlay->MenuOpen();
        RemoveWaiting();
    });
}
