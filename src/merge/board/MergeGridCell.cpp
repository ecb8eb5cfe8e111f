/*
 * Keeps a cell's item, its saved record and its touch image in step. Changes of item pass through
 * SetGridItem, which writes or deletes the save. A drag calls DragOn to preview, then DragOff or
 * GetDropperItem, which either merges or swaps. The flag for the finest crystal is set in DragOn
 * and read when the drop is judged.
 */
#include "merge/board/MergeGridCell.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "merge/board/MergeGridCell_Helper.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/tools/MergeMonitor.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/format.h>

namespace {

constexpr float kHiddenClickImageAlpha = 0.01f;

}  // namespace

void MergeGridCell::HandleCreated() {
    // An empty cell has no key, because SetGridItem deletes it, so a missing key means there is
    // nothing to restore.
    if (PrefJson::Exists(saveKey_item())) {
        CreateAndAddItem(DataStore_LoadItem());
    }
    HideClickImage();
}

// Not the opposite of IsEmptyAndAvailable: a disabled cell, or one whose item is merging, fails
// both.
bool MergeGridCell::HasMovableItem() const {
    return HasItem() && !isMerging_ && !GridCellHelper->IsGridCellDisable();
}

bool MergeGridCell::IsEmptyAndAvailable() const {
    return !HasItem() && !GridCellHelper->IsGridCellDisable();
}

const MergeItemInfoClass& MergeGridCell::ItemInfo() const {
    return _gridItemCurrent->GetItemInfo();
}

void MergeGridCell::SetItemState(ItemStateEnum state, ItemExtraEnum extra) {
    if (HasItem() && !isMerging_) {
        _gridItemCurrent->ItemChangeState(state, extra);
    }
}

// The old item is neither destroyed nor moved, so the caller must deal with it. The pointer is set
// before HasMovableItem is asked, as that looks at it. On a disabled or merging cell the new item
// is held but not saved, and the earlier save stays as it was.
void MergeGridCell::SetGridItem(MergeGridItem* item) {
    _gridItemCurrent = item;
    if (!item) {
        DataStore_DeleteItem();
    } else if (HasMovableItem()) {
        DataStore_SaveItem(item->GetItemInfo());
    }
}

void MergeGridCell::PutNewItem(MergeGridItem* item, ItemExtraEnum extra) {
    SetGridItem(item);
    if (item) {
        item->ChangeParent(Object());
        SetItemState(ItemStateEnum::Returning, extra);
    }
}

void MergeGridCell::PutNewItemWithMerge(MergeGridItem& item) {
    PutNewItem(&item);
    item.OnMergeDoneEvent.Raise();
}

void MergeGridCell::CreateAndAddItem(const MergeItemInfoClass& info) {
    SetGridItem(&CreateItemByInfo(info));
    SetItemState(ItemStateEnum::Idle);
}

MergeGridItem& MergeGridCell::CreateItemByInfo(const MergeItemInfoClass& info) {
    return _MergItemHolder->CreateItem(info, &Object());
}

void MergeGridCell::CreateRandomItemForStart(int level) {
    if (const auto info = _MergItemHolder->GetRandomItemInfo(level)) {
        CreateAndAddItem(*info);
    }
}

// The item is destroyed while the cell still points to it; clearing the pointer then deletes the
// save.
void MergeGridCell::RemoveItem() {
    if (HasItem()) {
        _gridItemCurrent->DestroyItem();
        SetGridItem(nullptr);
    }
}

void MergeGridCell::DragOn(MergeGridCell& start) {
    if (!HasItem()) {
        return;
    }
    // Must be set before IsDropMergable, which chooses its matching rule by this flag.
    isDragItemMaxCrystal_ = _MergItemHolder->IsMaxCrystal(start.ItemInfo());
    if (IsDropMergable(start)) {
        GridCellHelper->SetMergePreviewActive(true);
    } else {
        _gridItemCurrent->SetDragOverEnterPos(start.GetGridItem()->Object().Position());
        SetItemState(ItemStateEnum::DragOver);
    }
}

void MergeGridCell::DragOff() {
    isDragItemMaxCrystal_ = false;
    GridCellHelper->SetMergePreviewActive(false);
    SetItemState(ItemStateEnum::Idle);
}

// Both cells must hold an item. Without the flag the items must match for a merge; with it they
// must be of different types. An item already at its maximum here refuses either way, and the
// helper is asked only about pairs that pass.
bool MergeGridCell::IsDropMergable(MergeGridCell& start) {
    // The finest crystal stands in for an item of any other chain.
    const bool isMatch = isDragItemMaxCrystal_
                             ? !MergeItemHolderScriptable::IsItemsSameType(ItemInfo(), start.ItemInfo())
                             : MergeItemHolderScriptable::IsItemsSameForMerge(ItemInfo(), start.ItemInfo());
    if (!isMatch || _MergItemHolder->IsItemMax(ItemInfo())) {
        return false;
    }
    GridCellHelper->CheckSimilarityItem(start);
    return GridCellHelper->IsDragFinishMergable();
}

void MergeGridCell::GetDropperItem(MergeGridCell& start) {
    Log::Info("GetDropperItem");
    if (HasItem() && IsDropMergable(start)) {
        GridCellHelper->HandleMerge(start);
    } else {
        ExchangeItems(start);
    }
    // Cleared only after the merge or swap, so the flag still holds while HandleMerge runs.
    isDragItemMaxCrystal_ = false;
}

void MergeGridCell::ExchangeItems(MergeGridCell& start) {
    Log::Info("ExchangeItems");
    // Both items are noted first, because emptying the cells loses the pointers but leaves the
    // items alive.
    MergeGridItem* const arriving = start.GetGridItem();
    MergeGridItem* const displaced = GetGridItem();
    start.PutNewItem(nullptr);
    PutNewItem(nullptr);
    if (displaced) {
        // Both cells are empty by now, and only this one is ruled out, since the arriving item is
        // about to take it. That leaves the start cell open to the search.
        MergeGridMaster::instance->FindNearestEmptyCellToDropItem(*this, {this})->PutNewItem(displaced);
    }
    PutNewItem(arriving);
}

void MergeGridCell::ClickImageGraphic(Color color, Ref<Material> material, float alpha) {
    // The given alpha replaces the colour's own: a lock shows its grey mask at 1, while the hidden
    // image stays at 0.01.
    clickImage->color = color.WithAlpha(alpha);
    clickImage->material = material;
}

void MergeGridCell::HideClickImage() {
    ClickImageGraphic(Color::White(), nullptr, kHiddenClickImageAlpha);
}

float MergeGridCell::GetNearestAreaPointDis() const {
    return GridCellHelper->GetSmallesAreaPointToTouchDistance();
}

// Logged as an error because the number forms the save key. Going from 7 to 8 makes the cell look
// for "gridCellSave8_item", and an item saved under "gridCellSave7_item" is no longer found by it.
void MergeGridCell::SetGridNum(int number) {
    Log::Error("GridNum Changed old.{0} new.{1}", gridNum, number);
    gridNum = number;
}

std::string MergeGridCell::saveKeyBase() const {
    return fmt::format("gridCellSave{0}", gridNum);
}

std::string MergeGridCell::saveKey_item() const {
    return saveKeyBase() + "_item";
}

void MergeGridCell::DataStore_SaveItem(const MergeItemInfoClass& info) const {
    PrefJson::Save(info, saveKey_item());
}

MergeItemInfoClass MergeGridCell::DataStore_LoadItem() const {
    return PrefJson::Load<MergeItemInfoClass>(saveKey_item());
}

void MergeGridCell::DataStore_DeleteItem() const {
    PrefJson::Delete(saveKey_item());
}

// The position must be set before the layer, which is worked out from the cell's height on the
// board.
void MergeGridCell::PresetData() {
    PresetSideGridCells();
    PresetCellPosition();
    PresetCellLayer();
}

void MergeGridCell::PresetSideGridCells() {
    SideGridCells = GridCellHelper->FindSideGrids();
}

void MergeGridCell::PresetCellPosition() {
    // Without a placement in the scene the cell stays where it is.
    if (const auto* placement = Scenes::Find<MergeMonitorPlacement>()) {
        Object().SetPosition(placement->GetNearestGridPos(Object().Position()));
    }
}

void MergeGridCell::PresetCellLayer() {
    Object().Get<Canvas>().sortingOrder = _MergeLayerHolder->GetGridCellLayer(Object().Position().y);
}

// Reports a cell that the master does not list, but does not add it.
void MergeGridCell::ValidateExistGridList() const {
    if (!Lists::Contains(MergeGridMaster::instance->GetGridCells(), this)) {
        Log::Error(" ERROR: grid NOT exist in master grid list");
    }
}

void MergeGridCell::ValidateSideGridCells() const {
    if (SideGridCells.empty()) {
        Log::Error(" ERROR: NO side grid cell name: {}", Object().Name());
    }
}
