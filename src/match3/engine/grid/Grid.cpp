/*
 * Builds the board from level data and turns board coordinates into world positions and
 * directions. Holes get no cell, yet they keep their slot in the column, so coordinates and
 * formation places stay aligned.
 */
#include "match3/engine/grid/Grid.hpp"

#include "framework/placement/Formation.hpp"

void GridColumn::Set(int y, Match3::GridCell* cell) {
    if (Lists::HasIndex(column_, y)) {
        column_[y] = cell;
    }
}

void Grid::CreateCells(const GridData& gridData) {
    formation->SetGridSize({gridData.Height(), gridData.Width()});
    columns_.assign(gridData.grid.size(), GridColumn(gridData.Height()));
    cells_.clear();

    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if (gridData.Item(x, y).itemData.type != ItemTypeEnum::Hole) {
                auto& cell =
                    cellTemplate->Create(*this, {x, y}, GetPosition(x, y), cellParent->Rotation(), *cellParent);
                columns_[x].Set(y, &cell);
                cells_.emplace_back(cell);
            }
        }
    }
    // Raised only after the loops, because a cell created early could not yet find its right and
    // lower neighbours.
    CellsCreated.Raise();
}

Vector3 Grid::GetPosition(int x, int y) const {
    // The formation counts down a column before going on to the next: with 9 rows, (2, 3) is place
    // 3 + 2 * 9 = 21.
    return formation->GetWorldPosition(y + x * Height());
}

Vector3 Grid::CellSize() const {
    return formation->cellSize;
}

Vector3 Grid::Up() const {
    return Math::Normalized(GetPosition(0, 0) - GetPosition(0, 1));
}

Vector3 Grid::Right() const {
    return Math::Normalized(GetPosition(1, 0) - GetPosition(0, 0));
}

Vector3 Grid::Towards(QuadDirectionEnum direction) const {
    const Vector2 step = Step(direction);
    // Rows count downwards, so the y step goes with Down(): for Up it is -1, which turns Down()
    // round.
    return Right() * step.x + Down() * step.y;
}

Vector2Int Grid::Step(QuadDirectionEnum direction) {
    switch (direction) {
        case QuadDirectionEnum::Up:
            return {0, -1};
        case QuadDirectionEnum::Down:
            return {0, 1};
        case QuadDirectionEnum::Left:
            return {-1, 0};
        case QuadDirectionEnum::Right:
            return {1, 0};
    }
    return {};
}
