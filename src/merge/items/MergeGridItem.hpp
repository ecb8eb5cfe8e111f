#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;
class MergeGridCell;
class MergeItemHolderScriptable;
class MergeLayerHolderScriptable;

/// An item on the merge board: its value and its state. Its look, its movement and any special behaviour are separate
/// components that follow the events here.
class MergeGridItem : public Component {
public:
    Ref<MergeItemHolderScriptable> _MergItemHolder;
    Ref<MergeLayerHolderScriptable> _MergeLayerHolder;
    Ref<MergeEventHolderSciptable> eventHolder;
    MergeItemInfoClass itemInfo;

    Event<ItemStateEnum, ItemExtraEnum> OnChangeItemStateEvent;
    /// Sends it to a world position; the action, which may be empty, runs on arrival.
    Event<Vector3, const Action&> OnMoveToPosEvent;
    Event<> OnMergeDoneEvent;
    Event<MergeGridItem&> OnDestroyEvent;
    Event<> OnLockItemAppearEvent;
    Event<> OnItemUnlockedEvent;
    Event<bool> OnItemMovingEvent;

    /// What it leans towards while a merge is previewed.
    Vector3 MergeCenterPos;
    /// What it steps away from while another item hovers over it.
    Vector3 OtherItemDragOverEnterPosition;

    static MergeGridItem& Create(const MergeGridItem& itemTemplate, const MergeItemInfoClass& info,
                                 SceneObject* parent);

    const MergeItemInfoClass& GetItemInfo() const { return itemInfo; }
    ItemStateEnum GetItemState() const { return _currentItemState; }
    /// Null while it is not in a cell yet.
    MergeGridCell* GetGridCell() const;

    void ItemChangeState(ItemStateEnum state, ItemExtraEnum extra = ItemExtraEnum::None);
    void CheckCollectionNewItem();
    void SetLockItem() { OnLockItemAppearEvent.Raise(); }
    void AddMergeData(Vector3 center) { MergeCenterPos = center; }
    void SetDragOverEnterPos(Vector3 position) { OtherItemDragOverEnterPosition = position; }
    void ChangeParent(SceneObject& parent) { Object().SetParent(parent); }
    void DestroyItem();
    void RemoveAndDestroyItem();

    void HandleStarted() override;

private:
    ItemStateEnum _currentItemState = ItemStateEnum::Idle;
};
