#include "match3/obstacles/common/CellMatchListener.hpp"

#include "platform/core/Lists.hpp"

void CellMatchListener::ListenTo(Match3::CellList cells) {
    for (const auto& cell : cells_) {
        if (cell) {
            cell->Matching.RemoveAll(*this);
        }
    }
    cells_ = std::move(cells);
    for (const auto& cell : cells_) {
        cell->Matching.Add(*this, [this](Match3::GridCell& matched, IGridItem*) { OnCellMatching(matched); });
    }
}

void CellMatchListener::ListenAround(const Match3::GridCell* cell) {
    ListenTo(cell ? cell->GetAdjacentGridCells() : Match3::CellList());
}

void CellMatchListener::OnCellMatching(Match3::GridCell& cell) {
    // An earlier listener to the same cell may have taken our owner off the board.
    if (Lists::Contains(cells_, &cell)) {
        onMatching_();
    }
}
