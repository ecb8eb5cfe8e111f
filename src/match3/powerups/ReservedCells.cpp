/*
 * Keeps an attack's own list of cells in step with what it occupies in the shared manager.
 */
#include "match3/powerups/ReservedCells.hpp"

#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "platform/core/Lists.hpp"

bool ReservedCells::Contains(const Match3::GridCell* cell) const {
    return cell && Lists::Contains(cells_, cell);
}

void ReservedCells::Add(Match3::GridCell& cell) {
    cells_.emplace_back(cell);
    ApplyingPowerupManager::OccupyCell(cell, occupier_);
}

void ReservedCells::Release(Match3::GridCell& cell) {
    // A cell that is not held is ignored, so the manager gets no unmatched release.
    if (Lists::Remove(cells_, &cell)) {
        ApplyingPowerupManager::UnoccupyCell(cell, occupier_);
    }
}

void ReservedCells::ReleaseAll() {
    ApplyingPowerupManager::UnoccupyCells(std::exchange(cells_, {}), occupier_);
}

void ReservedCells::ReleaseAfter(float delay) {
    // The list is empty afterwards, so the destructor does not release these cells early.
    ApplyingPowerupManager::UnoccupyCellsAfter(delay, std::exchange(cells_, {}), occupier_);
}
