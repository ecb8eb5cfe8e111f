/*
 * Tracks the cells of an obstacle that covers more than one grid cell. The first cell handed over
 * goes to the base class as the primary one and triggers the placement hook; later cells join a
 * list without duplicates. Touch tests, the surrounding ring and vacating work on the primary cell
 * and that list together, so they need a primary cell to be set.
 */
#include "match3/obstacles/common/MultiCellObstacle.hpp"

#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/matching/Match.hpp"

void MultiCellObstacle::SetGridCell(Match3::GridCell* cell) {
    // A null cell matches neither branch, so both the primary cell and the list stay as they were.
    // Forgetting them is left to ForgetBoard.
    if (cell && GridCell()) {
        Lists::AddUnique(secondaryCells, cell);
    } else if (cell) {
        Obstacle::SetGridCell(cell);
        OnPlaced();
    }
}

void MultiCellObstacle::ForgetBoard() {
    // The qualified call goes past the override above, which would ignore the null.
    Obstacle::SetGridCell(nullptr);
    secondaryCells.clear();
}

Match3::CellList MultiCellObstacle::Cells() const {
    Match3::CellList cells = secondaryCells;
    cells.emplace(cells.begin(), GridCell());
    return cells;
}

Match3::CellList MultiCellObstacle::AdjacentCells() const {
    const Match3::CellList cells = Cells();
    Match3::CellList ring;
    for (const auto& cell : cells) {
        for (const auto& neighbour : cell->GetAdjacentGridCells()) {
            // A two by two block away from the edges has eight cells in its ring: each of its
            // cells has four neighbours, two of which belong to the block.
            if (!Lists::Contains(cells, neighbour)) {
                Lists::AddUnique(ring, neighbour);
            }
        }
    }
    return ring;
}

bool MultiCellObstacle::IsTouchedBy(const Gameplay::Match& match) const {
    // Each cell is judged by itself, so an overlay on one does not shield the others.
    return std::ranges::any_of(Cells(),
                               [&](const auto& cell) { return !cell->HasOverlay() && IsBeside(match, *cell); });
}

void MultiCellObstacle::Vacate() {
    // Cells returns a copy, so the loop does not depend on secondaryCells while the items are
    // being unset.
    for (const auto& cell : Cells()) {
        cell->UnsetItem();
    }
}

std::array<Vector2Int, 3> LargeObstacle::GetSecondaryGridCellCoordinates(Vector2Int main) {
    return {main + Vector2Int(1, 0), main + Vector2Int(0, 1), main + Vector2Int(1, 1)};
}

Vector3 LargeObstacle::Center() const {
    const Grid& grid = GridCell()->Grid();
    return GridCell()->Position() + (grid.Right() * grid.CellSize().x + grid.Down() * grid.CellSize().y) / 2.0f;
}

void LargeObstacle::OnPlaced() {
    for (const Vector2Int& place : GetSecondaryGridCellCoordinates(GridCell()->Coordinates())) {
        // A place without a cell is skipped, and the obstacle then stands in fewer than four.
        if (Match3::GridCell* cell = GridCell()->Grid().Item(place)) {
            cell->SetItem(*this);
        }
    }
}
