/*
 * Keeps the lock's star count in the key-value store and reads it back at each query.
 * SetInitialData has to come first, since the key is built from what it stores.
 */
#include "merge/areas/MergeAreaGridLockClass.hpp"

#include "merge/areas/MergeGridCell_Lock.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridCell_Helper.hpp"
#include "platform/core/Event.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <fmt/format.h>
#include <utility>

void MergeAreaGridLockClass::SetInitialData(std::string areaSaveKey, int index, const Event<>& onEdit) {
    parentSaveKey = std::move(areaSaveKey);
    itemIndex = index;
    OnEditEvent.AddAll(onEdit);
}

std::string MergeAreaGridLockClass::SaveKey_starFilled() const {
    // Index 2 under "MergeArea_Farm" gives "MergeArea_Farm.starFilled.2".
    return fmt::format("{0}.starFilled.{1}", parentSaveKey, itemIndex);
}

int MergeAreaGridLockClass::starAmountFilled() const {
    return SaveStore().GetInt(SaveKey_starFilled());
}

void MergeAreaGridLockClass::SetStarAmountFilled(int amount) {
    SaveStore().SetInt(SaveKey_starFilled(), amount);
    // Raised after saving, because handlers that ask IsLock read the stored count.
    OnEditEvent.Raise();
}

void MergeAreaGridLockClass::AddItem(const Event<>& onChange) {
    gridCell->GridCellHelper->_gridCellLock->AddLockItem(*this, onChange);
}
