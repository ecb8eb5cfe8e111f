/*
 * Counts the chests that wins bring in and pays them out on the merge board, one for each tap. A
 * win goes through EarnChestIfWon, which raises the real and the waiting count together, saves,
 * and sends a chest flying through HUDRewardDrop; when it lands, OnRewardReceive lowers the
 * waiting count again and redraws the badge. A tap goes through OnClickButton to PutChestOnBoard,
 * which takes one off the real count. SetAmountReal only stores, so its callers redraw the badge
 * themselves or leave that to the landing.
 */
#include "home/hud/HUDButton_Chest.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/hud/HUDRewardDrop.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/render/Camera.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>

void HUDButton_Chest::HandleEnabled() {
    eventHolder->OnPlayerLevelResultUpdatedEvent.Add(*this, &HUDButton_Chest::EarnChestIfWon);
    eventHolder->OnPlayerLevelResultUpdatedEvent_NoGameNoReward.Add(*this, &HUDButton_Chest::MakeUpForMissedFirstChest);
    eventHolder->CallRefreshChestMarker.Add(*this, &HUDButton_Chest::RefreshMarker);
    RefreshMarker();
}

void HUDButton_Chest::HandleDisabled() {
    eventHolder->OnPlayerLevelResultUpdatedEvent.RemoveAll(*this);
    eventHolder->OnPlayerLevelResultUpdatedEvent_NoGameNoReward.RemoveAll(*this);
    eventHolder->CallRefreshChestMarker.RemoveAll(*this);
}

int HUDButton_Chest::amount_real() const {
    // A count spoilt below zero is no chest, not a debt that the next wins would pay off before one shows.
    return std::max(0, saveIntChestToOpen->intValue());
}

void HUDButton_Chest::SetAmountReal(int amount) {
    saveIntChestToOpen->SetIntValue(amount);
}

// Leaves the waiting count and `saveIntChestDropped` alone, so nothing flies, and a chest given
// here does not count as the first one for MakeUpForMissedFirstChest.
void HUDButton_Chest::AddForceChest(int amount) {
    SetAmountReal(amount_real() + amount);
    RefreshMarker();
}

void HUDButton_Chest::ShowFakeChest(int amount) {
    SetAmountWaiting(amount_waiting() - amount);
    RefreshMarker();
}

void HUDButton_Chest::OnRewardReceive(int amount) {
    HUDButton::OnRewardReceive(amount);
    ShowFakeChest(amount);
}

// Ends by raising an event of its own, not the `CallRefreshChestMarker` that it answers to, or
// each redraw would set off the next.
void HUDButton_Chest::RefreshMarker() {
    _badgeMarker->ShowData(std::to_string(amount_show()));
    _badgeMarker->Activation(amount_show() != 0);
    eventHolder->OnRefreshChestMarker.Raise();
}

void HUDButton_Chest::EarnChestIfWon() {
    const auto& result = playerDataHolder->LastLevelResult;
    if (!result || !result->isWin) {
        return;
    }
    SetAmountReal(amount_real() + 1);
    SetAmountWaiting(amount_waiting() + 1);
    saveIntChestDropped->SetIntValue(saveIntChestDropped->intValue() + 1);
    // Flushed before the drop starts, so that a player who quits while the chest is in the air
    // still owns it.
    SaveStore().Flush();

    const auto receive = [self = Ref<HUDButton_Chest>(*this)](int amount) { self->OnRewardReceive(amount); };
    HUDRewardDrop::instance->DropItem(amount_waiting(), receive, /*isDropToLeft=*/true, chestSprite, Object(),
                                      /*showAmount=*/false);
}

// The merge tutorial cannot go on without the first chest, which a player who quit right after level 1 never got.
void HUDButton_Chest::MakeUpForMissedFirstChest() {
    constexpr int kSecondLevel = 2;
    if (playMatch3Holder->GetLevelNum() == kSecondLevel && saveIntChestDropped->intValue() == 0) {
        // EarnChestIfWon pays only for a win, so the stored result is turned into one. That call
        // also raises `saveIntChestDropped` from 0 to 1, which keeps this branch from paying
        // twice.
        playerDataHolder->LastLevelResult.value().isWin = true;
        EarnChestIfWon();
    }
}

void HUDButton_Chest::OnClickButton() {
    HUDButton::OnClickButton();
    if (amount_real() <= 0) {
        OnNoChestEvent.Raise();
    } else if (!MergeGridMaster::instance->HasEmptyCell()) {
        ToastManager::TryShowToast(noEmptyCellToast);
    } else {
        PutChestOnBoard();
    }
}

// Relies on the checks in OnClickButton: at least one chest is held and the board has an empty
// cell. The search for that cell starts from the one nearest to the middle of the view.
void HUDButton_Chest::PutChestOnBoard() {
    const MergeGridMaster& board = *MergeGridMaster::instance;
    const Vector3 screenCentre = Camera::Main()->ViewportToWorldPoint({0.5f, 0.5f, 0});
    MergeGridCell* cell = board.FindNearestEmptyCellToDropItem(*board.FindNearestCellToWorldPos(screenCentre));

    // Counted off first, so that the save which the cell makes holds both changes.
    SetAmountReal(amount_real() - 1);
    MergeGridItem& chest = ItemHolder->CreateItem(MergeItemInfoClass{MergeItemEnum::Chest1, 1}, Object().Parent());
    cell->PutNewItem(&chest, ItemExtraEnum::NewDrop);
    RefreshMarker();
    audioClick->Play_Flat();
    eventHolder->OnChestDropEvent.Raise();
}
