#pragma once

#include "merge/board/MergeGridMaster.hpp"
#include "platform/scene/Component.hpp"

#include <span>
#include <vector>

class MergeEventHolderSciptable;
class MergeGridCell;
class MergeGridCell_Lock;
class MergeGridItem;

/// A cell's knowledge of its surroundings: it finds the like items around it and merges them, three into one.
class MergeGridCell_Helper : public Component {
public:
    Ref<MergeGridCell> _GridCell;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MergeGridCell_Lock> _gridCellLock;
    /// Offsets from the cell. Where touch areas overlap, the cell with the nearest of these wins.
    std::vector<Vector3> areaPoints;

    /// Under clouds, or behind a lock.
    bool IsGridCellDisable() const;

    // --- Merging with an item dragged here from `start` ---

    void CheckSimilarityItem(MergeGridCell& start);
    /// The connected like items, nearest first. This cell is among them unless it is alone, and `start` never is.
    MergeCellList FindGridCellsSimilarItem(MergeGridCell& start) const;
    bool IsDragFinishMergable() const { return GridCellsSimilarItem.size() > 1; }
    void SetMergePreviewActive(bool isOn);
    void HandleMerge(MergeGridCell& start);

    // --- Geometry ---

    MergeCellList FindSideGrids() const;
    MergeGridCell* FindCellInPos(Vector3 point) const;
    float GetNearestAreaPointDistance(Vector3 point) const;
    float GetSmallesAreaPointToTouchDistance() const;

private:
    bool JoinsGroup(const MergeGridCell& cell) const;
    Routine Merge(MergeCellList cells);
    void PlaceResults(std::span<MergeGridItem* const> items);

    MergeCellList GridCellsSimilarItem;
};
