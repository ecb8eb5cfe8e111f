#pragma once

struct BedPlan;
class MergeArea;
class MergeGridCell;
class MergeGridCell_Lock;
class SceneObject;

/// Adds the clouds and the padlock of a bed. Its cells and locks are still to be listed.
MergeArea& AddArea(SceneObject& parent, const BedPlan& bed, MergeArea* previous);
/// Lets a cell be locked.
MergeGridCell_Lock& AttachCellLock(MergeGridCell& cell);
void AddStarMaster(SceneObject& map);
