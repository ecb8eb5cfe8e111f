/*
 * Creates items, holds their state and passes each change on through events, so that other
 * components can react. An item is checked against the collection when it is created and again
 * when its merge event is raised.
 */
#include "merge/items/MergeGridItem.hpp"

#include "home/collection/CollectionDiscoveryMaster.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridCell_Helper.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/Templates.hpp"

#include <fmt/format.h>

MergeGridItem& MergeGridItem::Create(const MergeGridItem& itemTemplate, const MergeItemInfoClass& info,
                                     SceneObject* parent) {
    MergeGridItem& item = Instantiate(itemTemplate, parent);
    // The value must be in place before the check below, which reads it. The check also needs the
    // parent to lie within a cell, or it ends without announcing anything.
    item.itemInfo = info;
    item.Object().SetName(fmt::format("{0}.{1}", ToString(info.type), info.level));
    item.CheckCollectionNewItem();
    return item;
}

void MergeGridItem::HandleStarted() {
    OnMergeDoneEvent.Add(*this, &MergeGridItem::CheckCollectionNewItem);
}

MergeGridCell* MergeGridItem::GetGridCell() const {
    return Object().FindInParents<MergeGridCell>();
}

void MergeGridItem::ItemChangeState(ItemStateEnum state, ItemExtraEnum extra) {
    // Stored before the event, so a listener that asks for the state gets the new one.
    _currentItemState = state;
    OnChangeItemStateEvent.Raise(state, extra);
}

void MergeGridItem::CheckCollectionNewItem() {
    const MergeGridCell* cell = GetGridCell();
    if (!cell || cell->GridCellHelper->IsGridCellDisable() || !_MergItemHolder->IsNewCollectionItem(itemInfo)) {
        return;
    }
    if (CollectionDiscoveryMaster::instance) {
        CollectionDiscoveryMaster::instance->ShowNewDiscovery(*this);
    }
    // Raised even when there is no CollectionDiscoveryMaster to show the discovery.
    eventHolder->OnCollectionNewDiscoveryEvent.Raise();
}

void MergeGridItem::DestroyItem() {
    OnDestroyEvent.Raise(*this);
    Object().Destroy();
}

void MergeGridItem::RemoveAndDestroyItem() {
    if (MergeGridCell* cell = GetGridCell()) {
        // The cell must let go of the item before it is destroyed. DestroyItem alone leaves the
        // cell as it is, so it suits an item that is not in one.
        cell->PutNewItem(nullptr);
    }
    DestroyItem();
}
