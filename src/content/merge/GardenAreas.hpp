#pragma once

struct BedPlan;
class MergeArea;
class MergeGridCell;
class MergeGridCell_Lock;
class SceneObject;

/// How far a bed's padlock, at the top of its bounce, and its plaque of stars reach above and below the bed's centre.
inline constexpr float kPadlockReachUp = 170;
inline constexpr float kPadlockReachDown = 80;

/// Adds the clouds and the padlock of a bed. Its cells and locks are still to be listed.
MergeArea& AddArea(SceneObject& parent, const BedPlan& bed, MergeArea* previous);
/// Lets a cell be locked.
MergeGridCell_Lock& AttachCellLock(MergeGridCell& cell);
void AddStarMaster(SceneObject& map);
