/*
 * Derives an area's state from saved flags and its locks' saved star counts, so handlers can ask
 * for it afresh at each change. OnChangeStateEvent ties it together: the start, a tap on the
 * clouds and a change in a lock's stars raise it, and the handlers then show the cells, add lock
 * items or call attention to an area that is ready.
 */
#include "merge/areas/MergeArea.hpp"

#include "merge/areas/MergeAreaGridLockClass.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/touch/MergeTouchable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Image.hpp"
#include "services/analytics/AnalyticsManager.hpp"

#include <algorithm>

using DrelkAssets::Analytics::AnalyticsManager;

void MergeArea::HandleCreated() {
    OnChangeStateEvent.Add(*this, &MergeArea::OnEditArea);
    OnChangeStateEvent.Add(*this, &MergeArea::OnCallState);
    _mergeTouchable->OnClick.Add(*this, &MergeArea::OnClickCloud);
    // Has to follow the two Add calls above, because AddAll passes on the handlers present at that
    // moment. Through it this area reacts when the one before it changes.
    if (areaLock_previous) {
        areaLock_previous->OnChangeStateEvent.AddAll(OnChangeStateEvent);
    }
    for (int index = 0; index < GetLockItemCount_total(); ++index) {
        lockPackList[index].SetInitialData(SaveKey(), index, OnChangeStateEvent);
    }
}

bool MergeArea::IsOpened() const {
    return isBaseUnlocked || SaveStore().GetBool(SaveKey_Open());
}

bool MergeArea::IsFinished() const {
    return SaveStore().GetBool(SaveKey_Finished());
}

bool MergeArea::IsAreaState_ReadyToOpen() const {
    // The first test also proves that areaLock_previous is set, so it must stay first. An area
    // with none before it never becomes ready, and needs isBaseUnlocked or a saved open flag.
    return IsAreaState_FillLockProgress() && areaLock_previous->IsAreaState_finished();
}

bool MergeArea::IsAreaState_finished() const {
    if (!IsOpened()) {
        return false;
    }
    // Once saved, the flag holds even if locks are added to the list later. An open area without
    // locks is finished the first time it is asked.
    if (!IsFinished() && GetLockItemCount_remain() == 0) {
        SaveStore().SetBool(SaveKey_Finished(), true);
    }
    return IsFinished();
}

int MergeArea::GetLockItemCount_remain() const {
    return static_cast<int>(std::ranges::count_if(lockPackList, &MergeAreaGridLockClass::IsLock));
}

int MergeArea::GetLockItemCount_TotalWithPreviouseArea() const {
    // Recurses down the chain of earlier areas, which therefore must not form a loop.
    return GetLockItemCount_total() + GetAreaLock_totalPrevious();
}

int MergeArea::GetAreaLock_totalPrevious() const {
    return areaLock_previous ? areaLock_previous->GetLockItemCount_TotalWithPreviouseArea() : 0;
}

int MergeArea::GetAreaLock_remainPrevious() const {
    return areaLock_previous ? areaLock_previous->GetLockItemCount_remain() : 0;
}

void MergeArea::OnEditArea() {
    const bool isOpened = IsOpened();
    for (const auto& cell : _mergeGridCells) {
        cell->Object().SetActive(isOpened);
    }
    if (!isOpened || _hasItemCreated || IsAreaState_finished()) {
        return;
    }
    // Every later star raises the event again, and this flag keeps the items from being added
    // twice.
    _hasItemCreated = true;
    for (MergeAreaGridLockClass& lock : lockPackList) {
        if (lock.IsLock()) {
            lock.AddItem(OnChangeStateEvent);
        }
    }
}

void MergeArea::OnCallState() {
    if (IsAreaState_ReadyToOpen()) {
        eventHolder->CallMergeArea_ReadyToOpen.Raise(lockTransform->Position());
    }
}

void MergeArea::OnClickCloud() {
    Log::Info("{0} IsLock {1} isOpened {2} remain {3}", showSaveKey, IsLock(), IsOpened(),
              GetAreaLock_remainPrevious());
    if (IsAreaState_ReadyToOpen()) {
        // Saved before the event below is raised, so its handlers already find the area open.
        SaveStore().SetBool(SaveKey_Open(), true);
        AnalyticsManager::TrackDesignEvent("MergeArea:Open_" + halfSaveKey);
    } else {
        OnCloudClickEvent.Raise();
    }
    OnChangeStateEvent.Raise();
}

int MergeArea::CountLocksOn(const Ref<MergeGridCell>& cell) const {
    return static_cast<int>(std::ranges::count(lockPackList, cell, &MergeAreaGridLockClass::gridCell));
}

bool MergeArea::NeedsNewCell(const MergeAreaGridLockClass& lock) const {
    // The count includes the lock itself, so only a second lock on the cell brings it above 1.
    return !Lists::Contains(_mergeGridCells, lock.gridCell) || CountLocksOn(lock.gridCell) > 1;
}

void MergeArea::FillGridInLockPackList() {
    for (MergeAreaGridLockClass& lock : lockPackList) {
        if (!NeedsNewCell(lock)) {
            continue;
        }
        // Counted anew for each lock, as earlier turns have changed the cells. If two locks share
        // a cell and another is free, the first moves there and the second then keeps its own.
        const auto free =
            std::ranges::find_if(_mergeGridCells, [this](const auto& cell) { return CountLocksOn(cell) == 0; });
        if (free == _mergeGridCells.end()) {
            Log::Error("ERROR: cant find free lock area. maybe more Items than the lock area {}", Object().Name());
        } else {
            lock.gridCell = *free;
            Log::Info("set gridCell to areaLock {}", Object().Name());
        }
    }
}

void MergeArea::Preset(Color tint) {
    for (const auto& cell : _mergeGridCells) {
        cell->ClickImage().color = tint;
    }
}
