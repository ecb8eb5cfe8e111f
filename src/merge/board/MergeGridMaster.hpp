#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class MergeGridCell;
class MergeGridCell_Lock;
class SaveIntScriptable;

using MergeCellList = std::vector<Ref<MergeGridCell>>;

/// The merge board: its cells in a fixed order, which settles every tie, and the question of where an item may go.
class MergeGridMaster : public Component {
public:
    static inline Ref<MergeGridMaster> instance;

    MergeCellList GridCells;
    Ref<SaveIntScriptable> saveIntAvailableGridCell;

    const MergeCellList& GetGridCells() const { return GridCells; }
    MergeCellList FindAllEmptyCells(const MergeCellList& excludeList = {}) const;
    bool HasEmptyCell(const MergeCellList& excludeList = {}) const;
    /// The centre itself when it is empty; null on a full board.
    MergeGridCell* FindNearestEmptyCellToDropItem(const MergeGridCell& center,
                                                  const MergeCellList& excludeList = {}) const;
    MergeGridCell* FindNearestCellToWorldPos(Vector3 position) const;
    /// There must be one.
    MergeGridCell& FindRandomEmptyCell() const;

    const std::vector<Ref<MergeGridCell_Lock>>& GridCellsLock() const { return gridCellsLock; }
    void GridCellsLock_Add(MergeGridCell_Lock& lock);
    void GridCellsLock_Remove(MergeGridCell_Lock& lock);

    // --- Authoring ---

    void ValidateData();
    void PresetData();
    void ValidateCellCount() const;
    /// Brings the list up to date with the scene, keeping the order of the cells that it knows.
    void FindGridCells();
    void PresetGridNumbers();

    void HandleCreated() override;
    void HandleStarted() override;

private:
    std::vector<Ref<MergeGridCell_Lock>> gridCellsLock;
};
