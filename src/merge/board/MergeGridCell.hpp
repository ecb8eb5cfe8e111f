#pragma once

#include "merge/board/MergeTouchPressEnum.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class Image;
class Material;
class MergeGridCell_Helper;
class MergeGridItem;
class MergeItemHolderScriptable;
class MergeLayerHolderScriptable;

/// One cell of the merge board. It holds at most one item and saves every change at once; the board has no other save.
class MergeGridCell : public Component {
public:
    /// Forms the saved key, so it must never change once players have saves.
    int gridNum = 0;
    std::string showSaveKey;
    Ref<MergeItemHolderScriptable> _MergItemHolder;
    Ref<MergeLayerHolderScriptable> _MergeLayerHolder;
    std::vector<Ref<MergeGridCell>> SideGridCells;
    Ref<MergeGridCell_Helper> GridCellHelper;
    Ref<Image> clickImage;
    Event<> OnClickEvent;
    Event<> OnRemoveFocusEvent;
    Event<MergeTouchPressEnum> OnTouchPressEvent;

    // --- What it holds ---

    /// The grey item behind a lock counts.
    bool HasItem() const { return static_cast<bool>(_gridItemCurrent); }
    bool HasMovableItem() const;
    bool IsEmptyAndAvailable() const;
    bool IsUsable() const { return Object().IsActiveSelf(); }
    MergeGridItem* GetGridItem() const { return _gridItemCurrent.Get(); }
    /// There must be an item.
    const MergeItemInfoClass& ItemInfo() const;
    /// Does nothing on an empty cell.
    void SetItemState(ItemStateEnum state, ItemExtraEnum extra = ItemExtraEnum::None);

    void SetGridItem(MergeGridItem* item);
    /// Takes in an item, which then travels here; null empties the cell and leaves the old item alive.
    void PutNewItem(MergeGridItem* item, ItemExtraEnum extra = ItemExtraEnum::None);
    void PutNewItemWithMerge(MergeGridItem& item);
    void CreateAndAddItem(const MergeItemInfoClass& info);
    MergeGridItem& CreateItemByInfo(const MergeItemInfoClass& info);
    void CreateRandomItemForStart(int level);
    void RemoveItem();

    // --- An item dragged here from `start` ---

    void DragOn(MergeGridCell& start);
    void DragOff();
    bool IsDropMergable(MergeGridCell& start);
    void GetDropperItem(MergeGridCell& start);
    /// Moves the item of `start` here, and this cell's own to the nearest empty cell.
    void ExchangeItems(MergeGridCell& start);
    bool isDragItemMaxCrystal() const { return isDragItemMaxCrystal_; }
    /// While its item flies into a merge the cell still holds it, but nothing else may touch it.
    bool IsMerging() const { return isMerging_; }
    void SetMerging(bool isMerging) { isMerging_ = isMerging; }

    // --- Touch ---

    Image& ClickImage() const { return *clickImage; }
    void ClickImageGraphic(Color color, Ref<Material> material, float alpha);
    /// Leaves the image just visible enough to catch touches.
    void HideClickImage();
    float GetNearestAreaPointDis() const;

    // --- Saving ---

    int GridNum() const { return gridNum; }
    void SetGridNum(int number);
    std::string saveKeyBase() const;
    std::string saveKey_item() const;
    void DataStore_SaveItem(const MergeItemInfoClass& info) const;
    MergeItemInfoClass DataStore_LoadItem() const;
    void DataStore_DeleteItem() const;

    // --- Authoring ---

    void PresetData();
    void PresetSideGridCells();
    void PresetCellPosition();
    void PresetCellLayer();
    void ValidateExistGridList() const;
    void ValidateSideGridCells() const;

    void HandleCreated() override;

private:
    Ref<MergeGridItem> _gridItemCurrent;
    bool isDragItemMaxCrystal_ = false;
    bool isMerging_ = false;
};
