#pragma once

#include "platform/scene/Component.hpp"

class MergeAreaMaster;
class MergeGridMaster;
class MergeItemHolderScriptable;

/// For whoever lays out a map: checks the board, the catalogue and the areas, and derives what follows from the layout.
class MergeMonitor : public Component {
public:
    Ref<MergeGridMaster> GridMaster;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<MergeAreaMaster> _mergeAreaMaster;

    /// Logs every fault that it finds.
    void ValidateData();
    void PresetData();
};

/// Snaps positions to the lattice that the board's first cell and the catalogue's two directions span.
class MergeMonitorPlacement : public Component {
public:
    Ref<SceneObject> startGrid;
    Ref<MergeItemHolderScriptable> ItemHolderScriptable;

    Vector3 centerPos() const { return startGrid->Position(); }
    Vector3 RowVector() const;
    Vector3 ColumnVector() const;
    Vector3 GetNearestGridPos(Vector3 target) const;
};
