/*
 * Resizes a level's layout and counts its cells by item, underlay, overlay or spawner. The
 * counters differ only in the test they hand to CountCells, which walks the columns and adds up
 * the matches.
 */
#include "match3/engine/data/GridData.hpp"

#include <algorithm>

namespace {

template <class Test>
int CountCells(const GridData& data, Test test) {
    int count = 0;
    for (const ColumnData& column : data.grid) {
        count += static_cast<int>(std::ranges::count_if(column.column, test));
    }
    return count;
}

}  // namespace

// Expects at least 1, since Height reads the first column. Added columns copy that height, taken
// before the resize, so all columns stay equal.
void GridData::SetWidth(int width) {
    grid.resize(static_cast<size_t>(width), ColumnData(Height()));
}

void GridData::SetHeight(int height) {
    for (ColumnData& column : grid) {
        column.SetHeight(height);
    }
}

int GridData::GetCellCountWithItem(ItemTypeEnum type) const {
    return CountCells(*this, [type](const CellData& cell) { return cell.itemData.type == type; });
}

int GridData::GetCellCountWithUnderlay(UnderlayTypeEnum type) const {
    return CountCells(*this, [type](const CellData& cell) { return cell.underlayData.type == type; });
}

int GridData::GetCellCountWithOverlay(OverlayTypeEnum type) const {
    return CountCells(*this, [type](const CellData& cell) { return cell.overlayData.type == type; });
}

int GridData::GetCellCountWithSpawner(int spawnerIndex) const {
    return CountCells(*this, [spawnerIndex](const CellData& cell) { return cell.spawnerIndex == spawnerIndex; });
}
