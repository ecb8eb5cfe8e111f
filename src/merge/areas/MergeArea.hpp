#pragma once

#include "merge/areas/MergeAreaGridLockClass.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class MergeEventHolderSciptable;
class MergeGridCell;
class MergeTouchable;

/// A part of the map. Its cells lie under clouds until the area before it has had all its locks filled with stars and
/// the player taps the clouds away; then its own locks take the stars.
class MergeArea : public Component {
public:
    /// Unique among the areas, and part of saved keys.
    std::string halfSaveKey;
    std::string showSaveKey;
    /// Open from the start.
    bool isBaseUnlocked = false;
    Ref<MergeTouchable> _mergeTouchable;
    MergeCellList _mergeGridCells;
    /// A lock's place in this list is part of its saved key.
    std::vector<MergeAreaGridLockClass> lockPackList;
    Ref<MergeArea> areaLock_previous;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<SceneObject> lockTransform;
    /// Its state may have changed.
    Event<> OnChangeStateEvent;
    /// A tap on its clouds did not open it.
    Event<> OnCloudClickEvent;

    bool IsOpened() const;
    bool IsFinished() const;
    bool IsLock() const { return !IsOpened(); }
    /// The area before it is open.
    bool IsLockReached() const { return areaLock_previous && areaLock_previous->IsOpened(); }
    bool IsAreaState_Opened() const { return IsOpened(); }
    bool IsAreaState_FillLockProgress() const { return IsLock() && IsLockReached(); }
    bool IsAreaState_ReadyToOpen() const;
    /// Saves the answer once it is yes.
    bool IsAreaState_finished() const;

    int GetLockItemCount_total() const { return static_cast<int>(lockPackList.size()); }
    int GetLockItemCount_remain() const;
    int GetLockItemCount_TotalWithPreviouseArea() const;
    int GetAreaLock_totalPrevious() const;
    int GetAreaLock_remainPrevious() const;

    const std::string& HalfSaveKey() const { return halfSaveKey; }
    std::string SaveKey() const { return "MergeArea_" + halfSaveKey; }
    std::string SaveKey_Open() const { return SaveKey() + "Open"; }
    std::string SaveKey_Finished() const { return SaveKey() + "Finished"; }
    const MergeCellList& GetGridCells() const { return _mergeGridCells; }
    const std::vector<MergeAreaGridLockClass>& GetLockPackList() const { return lockPackList; }
    MergeArea* GetAreaLockPrevious() const { return areaLock_previous.Get(); }

    /// Calls the camera over when the area is ready to open.
    void OnCallState();

    // --- Authoring ---

    /// Whether the lock has no cell of this area to itself.
    bool NeedsNewCell(const MergeAreaGridLockClass& lock) const;
    void FillGridInLockPackList();
    /// Tints its cells, to tell the areas apart while they are laid out.
    void Preset(Color tint);

    void HandleCreated() override;
    void HandleStarted() override { OnChangeStateEvent.Raise(); }

private:
    void OnEditArea();
    void OnClickCloud();
    int CountLocksOn(const Ref<MergeGridCell>& cell) const;

    bool _hasItemCreated = false;
};
