#pragma once

#include "framework/audio/ScriptableAudio.hpp"
#include "platform/scene/Component.hpp"

class Material;
class MergeAreaGridLockClass;
class MergeGridCell;
class MergeGridCell_LockUI;

/// The star lock of a cell. While it is closed the cell shows a grey item and takes no part in the game.
class MergeGridCell_Lock : public Component {
public:
    Ref<MergeGridCell> _gridCell;
    Ref<MergeGridCell_LockUI> GridCellLockUIPref;
    Ref<Material> grayMaskMapMaterial;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioMergeParticleReachLockTile;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioTileUnlock;

    /// Closes the lock, unless the record has all its stars. The handlers of `onChange` hear of its progress.
    void AddLockItem(MergeAreaGridLockClass& lockPack, const Event<>& onChange);
    bool IsLockItem() const;
    /// Only while it is closed.
    MergeAreaGridLockClass& GridLockPack() const { return *gridLockPack; }
    void StarReached();

    void HandleCreated() override;

private:
    void OnItemUnlocked();
    void LockInfoShow();
    void LockInfoHide();

    Ref<MergeGridCell_LockUI> currentCellLockUI;
    Ref<MergeAreaGridLockClass> gridLockPack;
};
