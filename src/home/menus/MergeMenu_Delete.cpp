/*
 * Opens on the hub's delete event for a cell that holds an item, and prices that item when the
 * menu gets its turn. Selling raises the sold event, pays the price in coins, shows the reward if
 * a reward master exists, and closes.
 */
#include "home/menus/MergeMenu_Delete.hpp"

#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "services/wallet/ShopResourceClass.hpp"

void MergeMenu_Delete::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_Delete::RemoveWaiting);
    sellButton->onClick.Add(*this, &MergeMenu_Delete::Sell);
}

void MergeMenu_Delete::HandleEnabled() {
    eventHolder->CallMenuOpenEventDelete.Add(*this, &MergeMenu_Delete::MenuOpen);
}

void MergeMenu_Delete::HandleDisabled() {
    eventHolder->CallMenuOpenEventDelete.RemoveAll(*this);
}

void MergeMenu_Delete::MenuOpen(MergeGridCell& gridCell) {
    // The cell is kept rather than its item, so the item is read afresh at the opening.
    _gridCell = gridCell;
    if (gridCell.HasItem()) {
        AddWaitingToOpen();
    } else {
        Log::Error("ERROR: delete cell has NO item");
    }
}

void MergeMenu_Delete::OpenNowExtra() {
    // The item may have gone while the menu waited for its turn.
    if (!_gridCell->HasItem()) {
        RemoveWaiting();
        return;
    }
    const MergeItemInfoClass& item = _gridCell->ItemInfo();
    itemImage->sprite = itemHolder->GetItemSprite(item);
    // Kept for `Sell`, so the player is paid the sum that was shown.
    _price = itemHolder->GetSellPrice(item);
    priceText->text = std::to_string(_price);
}

void MergeMenu_Delete::Sell() {
    // This menu does not take the item off the cell itself; it only raises the event.
    eventHolder->OnItemSettingSoldEvent.Raise();
    resourceHolder->AddAmount(ShopEnum::Coin, _price, 0);
    // The coins have been added by now, so a scene without a reward master still pays.
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewards(ShopResourceClass{ShopEnum::Coin, _price});
    }
    RemoveWaiting();
}
