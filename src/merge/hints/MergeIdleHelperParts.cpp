/*
 * Decides for each of several hints whether it applies now, and shows it if so. The two chest
 * hints share a hand, made on first use and then moved about, and differ in their conditions and
 * in the layer they draw on. The hint about deleting items shows nothing itself but raises an
 * event for the info menu, and the one for the Play button has no condition at all.
 */
#include "merge/hints/MergeIdleHelperParts.hpp"

#include "framework/tutorial/TutorialHand.hpp"
#include "home/menus/InfoMenuEnum.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/hints/MergeIdleHelperManager.hpp"
#include "merge/hints/ViewScreenGridCellsHandler.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/saved/SavedValues.hpp"

bool MergeIdleHelperPart_ChestBase::IsPlayerPracticed() const {
    // The limit itself still counts as unpractised: with 20, a player with 20 opened chests sees
    // the hand and one with 21 does not.
    return saveIntChestOpened->intValue() > chestOpenedLimit;
}

void MergeIdleHelperPart_ChestBase::ShowHand(Vector3 position, int sortingOrder) {
    if (!_tutorialHandClickInstance) {
        _tutorialHandClickInstance = Instantiate(tutorialHandClickPref->Object(), displayParent.Get());
    }
    _tutorialHandClickInstance->SetPosition(position);
    _tutorialHandClickInstance->SetActive(true);
    displayParent->SetActive(true);
    // Set at each show because the layer depends on the target: a HUD button needs the hand above
    // the HUD, a chest on the board needs it at the item layer.
    displayCanvas->sortingOrder = sortingOrder;
}

void MergeIdleHelperPart_ChestBase::Hide() {
    if (_tutorialHandClickInstance) {
        _tutorialHandClickInstance->SetActive(false);
    }
    displayParent->SetActive(false);
}

bool MergeIdleHelperPart_ChestDrop::TryShow() {
    // Besides a waiting chest there must be an empty cell in view, judged by the last search of
    // the view handler.
    if (IsPlayerPracticed() || saveIntChestToDrop->intValue() <= 0 ||
        idleHelperManager->viewScreenGridCellsHandler->GetVisibleGridsEmpty().empty()) {
        return false;
    }
    // Null when the overlay has no chest part. The hint then reports false, so that a later hint
    // can have its turn.
    const SceneObject* chestButton = MergeHUDOverlay::Instance->GetTransform(HUDEnum::Chest);
    if (chestButton) {
        ShowHand(chestButton->Position(), layerHolder->layerShowOverHUD);
    }
    return chestButton != nullptr;
}

bool MergeIdleHelperPart_ChestOpen::TryShow() {
    if (IsPlayerPracticed()) {
        return false;
    }
    for (const Ref<MergeGridCell>& cell : idleHelperManager->viewScreenGridCellsHandler->GetVisibleGridsWithItem()) {
        if (cell->ItemInfo().type == MergeItemEnum::Chest1) {
            ShowHand(cell->Object().Position(), layerHolder->layerItemIconGrab);
            return true;
        }
    }
    return false;
}

bool MergeIdleHelperPart_DeletingItem::TryShow() {
    if (_hasShownInfoMenuOnce || MergeGridMaster::instance->HasEmptyCell() ||
        playerDataHolder->SessionLevelPlayedCount < 1) {
        return false;
    }
    // Set only when the menu is really asked for, so a refusal above does not use up the one
    // showing.
    _hasShownInfoMenuOnce = true;
    eventHolder->CallMenuOpenInfoEvent.Raise(InfoMenuEnum::DeletingMergeItem);
    return true;
}

bool MergeIdleHelperPart_PlayHand::TryShow() {
    if (!_createdHandClick) {
        _createdHandClick = Instantiate(tutorialHandClickPref->Object(), playClickPoint.Get());
    }
    _createdHandClick->SetActive(true);
    return true;
}

void MergeIdleHelperPart_PlayHand::Hide() {
    if (_createdHandClick) {
        _createdHandClick->SetActive(false);
    }
}
