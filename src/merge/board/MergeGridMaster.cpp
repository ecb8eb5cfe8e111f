/*
 * Answers which cells are empty and which is nearest, and keeps the cell list in step with the
 * scene. The searches for a free cell all go through FindAllEmptyCells, so they agree on what
 * counts as empty: no item, usable and not excluded. The authoring methods add new cells at the
 * end of GridCells and number the cells by their place in it.
 */
#include "merge/board/MergeGridMaster.hpp"

#include "merge/areas/MergeGridCell_Lock.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>

namespace {

// On equal distances min_element returns the first, so the order of `cells` decides. An empty list
// gives null.
MergeGridCell* NearestOf(const MergeCellList& cells, Vector3 position) {
    const auto nearest = std::ranges::min_element(cells, {}, [position](const Ref<MergeGridCell>& cell) {
        return glm::distance(cell->Object().Position(), position);
    });
    return nearest == cells.end() ? nullptr : nearest->Get();
}

}  // namespace

void MergeGridMaster::HandleCreated() {
    if (!instance) {
        instance = this;
    }
}

void MergeGridMaster::HandleStarted() {
    // Counts usable cells whether or not they hold an item.
    saveIntAvailableGridCell->SetIntValue(static_cast<int>(std::ranges::count_if(GridCells, &MergeGridCell::IsUsable)));
}

MergeCellList MergeGridMaster::FindAllEmptyCells(const MergeCellList& excludeList) const {
    MergeCellList empty;
    for (const auto& cell : GridCells) {
        if (!cell->HasItem() && cell->IsUsable() && !Lists::Contains(excludeList, cell)) {
            empty.push_back(cell);
        }
    }
    return empty;
}

bool MergeGridMaster::HasEmptyCell(const MergeCellList& excludeList) const {
    return !FindAllEmptyCells(excludeList).empty();
}

MergeGridCell* MergeGridMaster::FindNearestEmptyCellToDropItem(const MergeGridCell& center,
                                                               const MergeCellList& excludeList) const {
    return NearestOf(FindAllEmptyCells(excludeList), center.Object().Position());
}

// Looks at the whole list, so filled and unusable cells can be returned too.
MergeGridCell* MergeGridMaster::FindNearestCellToWorldPos(Vector3 position) const {
    return NearestOf(GridCells, position);
}

MergeGridCell& MergeGridMaster::FindRandomEmptyCell() const {
    const MergeCellList empty = FindAllEmptyCells();
    const int index = Random::Range(0, Lists::Count(empty));
    Log::Info("Random empty index {0} from count {1}", index, empty.size());
    // With no empty cell, `at` throws; HasEmptyCell tells beforehand.
    return *empty.at(index);
}

void MergeGridMaster::GridCellsLock_Add(MergeGridCell_Lock& lock) {
    gridCellsLock.emplace_back(lock);
}

void MergeGridMaster::GridCellsLock_Remove(MergeGridCell_Lock& lock) {
    Lists::Remove(gridCellsLock, &lock);
}

void MergeGridMaster::ValidateData() {
    // Has to run before FindGridCells, which adds the scene's cells to the list and would hide the
    // difference in count.
    ValidateCellCount();
    FindGridCells();
}

void MergeGridMaster::PresetData() {
    FindGridCells();
    PresetGridNumbers();
}

void MergeGridMaster::ValidateCellCount() const {
    const auto inScene = Scenes::FindAll<MergeGridCell>(Search::IncludeInactive).size();
    if (inScene != GridCells.size()) {
        Log::Error(">>> Erorr: total gridCell change old:{0} new:{1}", GridCells.size(), inScene);
    }
}

void MergeGridMaster::FindGridCells() {
    for (auto gone = std::erase(GridCells, nullptr); gone > 0; --gone) {
        Log::Error("ERROR: some old grid didn't found");
    }
    for (MergeGridCell* cell : Scenes::FindAll<MergeGridCell>(Search::IncludeInactive)) {
        Lists::AddUnique(GridCells, cell);
    }
}

// Numbers run from 1 in list order. If the second of four cells is gone, the old 3 and 4 become 2
// and 3.
void MergeGridMaster::PresetGridNumbers() {
    int gridCount = 0;
    for (const auto& cell : GridCells) {
        if (cell->GridNum() != ++gridCount) {
            Log::Error("ERROR: grid num change {0} from: {1} to:{2}", cell->Object().Name(), cell->GridNum(),
                       gridCount);
            cell->SetGridNum(gridCount);
        }
    }
}
