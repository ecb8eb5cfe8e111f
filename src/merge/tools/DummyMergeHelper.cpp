/*
 * Puts an item of level 1 in each cell listed in MergeGrids when the scene starts, and on request
 * drops one into the first empty cell of the board that MergeGridMaster holds.
 */
#include "merge/tools/DummyMergeHelper.hpp"

#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"

#include <algorithm>

void DummyMergeHelper::CreateStartMergeItem() {
    for (const Ref<MergeGridCell>& cell : MergeGrids) {
        cell->CreateRandomItemForStart(1);
    }
}

void DummyMergeHelper::DropRandomItem(int level) {
    const MergeCellList& cells = MergeGridMaster::instance->GetGridCells();
    if (const auto empty = std::ranges::find(cells, false, &MergeGridCell::HasItem); empty != cells.end()) {
        (*empty)->CreateRandomItemForStart(level);
    }
}
