/*
 * Ties a cell's click and focus events to its lock counter, and turns arriving stars into progress
 * on the lock record. AddLockItem puts the cell into its locked state. From then on StarReached
 * moves the record forward until OnItemUnlocked swaps the grey item for a normal one and drops the
 * record.
 */
#include "merge/areas/MergeGridCell_Lock.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "merge/areas/MergeAreaGridLockClass.hpp"
#include "merge/areas/MergeGridCell_LockUI.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Material.hpp"

void MergeGridCell_Lock::HandleCreated() {
    _gridCell->OnClickEvent.Add(*this, &MergeGridCell_Lock::LockInfoShow);
    _gridCell->OnRemoveFocusEvent.Add(*this, &MergeGridCell_Lock::LockInfoHide);
}

void MergeGridCell_Lock::AddLockItem(MergeAreaGridLockClass& lockPack, const Event<>& onChange) {
    if (!lockPack.IsLock()) {
        return;
    }
    // The record is kept before the item is made, so IsLockItem already answers true while
    // CreateAndAddItem runs.
    gridLockPack = lockPack;
    lockPack.OnEditEvent.AddAll(onChange);
    _gridCell->CreateAndAddItem(lockPack.item);
    _gridCell->GetGridItem()->SetLockItem();
    currentCellLockUI = MergeGridCell_LockUI::Create(*GridCellLockUIPref, Object());
    _gridCell->ClickImageGraphic(Color::White(), grayMaskMapMaterial, 1);
    MergeGridMaster::instance->GridCellsLock_Add(*this);
}

bool MergeGridCell_Lock::IsLockItem() const {
    return gridLockPack && gridLockPack->IsLock();
}

// Needs a closed lock, since the record is null once it opens. The counter is updated before
// OnItemUnlocked, which may clear the record. If this star brings the filled count to 3 of 5, the
// counter goes from 2 to 3.
void MergeGridCell_Lock::StarReached() {
    gridLockPack->RemoveStarComing(1);
    gridLockPack->AddStarReceived(1);
    const int filled = gridLockPack->starAmountFilled();
    currentCellLockUI->StarReached(filled - 1, filled, gridLockPack->starAmountTotal);
    OnItemUnlocked();
    audioMergeParticleReachLockTile->Play_Flat();
}

void MergeGridCell_Lock::OnItemUnlocked() {
    if (gridLockPack->IsLock()) {
        return;
    }
    Log::Info("OnItemUnlocked {}", gridLockPack->SaveKey_starFilled());
    _gridCell->HideClickImage();
    _gridCell->RemoveItem();
    _gridCell->CreateAndAddItem(gridLockPack->item);
    _gridCell->GetGridItem()->OnItemUnlockedEvent.Raise();
    // Listeners are told while the record is still held; it is let go on the next line.
    gridLockPack->OnEditEvent.Raise();
    gridLockPack = nullptr;
    audioTileUnlock->Play_Flat();
}

void MergeGridCell_Lock::LockInfoShow() {
    Log::Info("{} LockInfoShow", Object().Name());
    // The counter object outlives the lock here, so the record has to be tested as well.
    if (IsLockItem() && currentCellLockUI) {
        currentCellLockUI->ShowMega(gridLockPack->starAmountFilled(), gridLockPack->starAmountTotal);
    }
}

void MergeGridCell_Lock::LockInfoHide() {
    Log::Info("{} LockInfoHide", Object().Name());
    if (currentCellLockUI) {
        currentCellLockUI->HideMega();
    }
}
