/*
 * Opens a chest when its item enters the clicked state: counts it, removes it from the board and
 * drops items in its place. An ordinary chest spreads the contents given by chestHolder around its
 * cell, while the first puts fixed items on the cells the tutorial names. Both go through PutNear,
 * which turns an item into a bubble when no cell is free.
 */
#include "merge/items/MergeGridItem_Chest.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/catalogue/ChestHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "services/saved/SavedValues.hpp"

using DrelkAssets::Analytics::AnalyticsManager;

bool MergeGridItem_ChestHelper::IsFirstChest() const {
    // The count already includes the chest being opened, so the first one reads 1 and passes, and
    // the second reads 2 and does not.
    return saveIntChestOpened->intValue() < 2;
}

void MergeGridItem_Chest::HandleCreated() {
    _gridItem->OnChangeItemStateEvent.Add(*this, &MergeGridItem_Chest::ChangeState);
}

void MergeGridItem_Chest::ChangeState(ItemStateEnum state, ItemExtraEnum) {
    if (state != ItemStateEnum::Clicked) {
        return;
    }
    // Fetched before the item is removed, since the cell is needed afterwards as the centre of the
    // drop. Removing the chest first also frees its own cell for one of the items.
    MergeGridCell& cell = *_gridItem->GetGridCell();
    saveIntChestOpened->SetIntValue(saveIntChestOpened->intValue() + 1);
    _gridItem->RemoveAndDestroyItem();
    eventHolder->OnChestOpenEvent.Raise();
    AnalyticsManager::TrackDesignEvent("Chest:Open");

    if (chestHelper->IsFirstChest()) {
        DropFixedItems(cell);
        return;
    }
    for (const MergeItemInfoClass& info : chestHolder->GetChestItems()) {
        PutNear(cell.CreateItemByInfo(info), cell, ItemExtraEnum::NewDrop);
    }
    audioOpen->Play_Flat();
}

void MergeGridItem_Chest::DropFixedItems(MergeGridCell& chestCell) {
    const auto& fixedItems = MergeTutorialMaster::instance->tutorialHelperData->ChestFixItems;
    // All the fixed cells are gathered before anything moves, so that an occupant making way is
    // not put on a cell that a later fixed item needs.
    MergeCellList reserved;
    for (const ChestFixItemClass& fixed : fixedItems) {
        reserved.push_back(fixed.gridCell);
    }
    for (const ChestFixItemClass& fixed : fixedItems) {
        MergeGridCell& target = *fixed.gridCell;
        if (target.HasMovableItem()) {
            MergeGridItem& occupant = *target.GetGridItem();
            target.PutNewItem(nullptr);
            PutNear(occupant, target, ItemExtraEnum::None, reserved);
        }
        // An occupant that is in the middle of a merge cannot make way.
        MergeGridItem& item = chestCell.CreateItemByInfo(fixed.itemInfo);
        // With the target free, nothing is held back and the target itself is the nearest empty
        // cell. With it still taken, the item goes elsewhere but keeps off the other fixed cells.
        PutNear(item, target, ItemExtraEnum::NewDrop, target.HasItem() ? reserved : MergeCellList());
    }
}

void MergeGridItem_Chest::PutNear(MergeGridItem& item, const MergeGridCell& center, ItemExtraEnum extra,
                                  const MergeCellList& reserved) {
    if (MergeGridCell* cell = MergeGridMaster::instance->FindNearestEmptyCellToDropItem(center, reserved)) {
        cell->PutNewItem(&item, extra);
        return;
    }
    // The bubble is asked for before the item is destroyed, because the item's info is read from
    // the item itself. It starts at the chest's position, not at `center`.
    eventHolder->OnBubbleItemCreateEvent.Raise(item.GetItemInfo(), Object().Position(), MergeBubbleEnum::Storage);
    item.DestroyItem();
}
