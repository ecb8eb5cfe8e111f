#pragma once

struct BedPlan;
class MergeArea;
class MergeGridCell;
class MergeGridCell_Lock;
class SceneObject;

/// Where a bed's padlock and its plaque of stars stand about the bed's centre, and how high the padlock bounces.
namespace PadlockArt {
inline constexpr float kIconY = 62;
inline constexpr float kIconSize = 140;
inline constexpr float kBounce = 34;
inline constexpr float kPlaqueY = -36;
inline constexpr float kPlaqueHeight = 84;
}  // namespace PadlockArt

/// How far a bed's padlock, at the top of its bounce, and its plaque of stars reach above and below the bed's centre.
inline constexpr float kPadlockReachUp = PadlockArt::kIconY + PadlockArt::kIconSize / 2 + PadlockArt::kBounce;
inline constexpr float kPadlockReachDown = PadlockArt::kPlaqueHeight / 2 - PadlockArt::kPlaqueY;

/// Adds the clouds and the padlock of a bed. Its cells and locks are still to be listed.
MergeArea& AddArea(SceneObject& parent, const BedPlan& bed, MergeArea* previous);
/// Lets a cell be locked.
MergeGridCell_Lock& AttachCellLock(MergeGridCell& cell);
void AddStarMaster(SceneObject& map);
