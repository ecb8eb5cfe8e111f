#pragma once

#include "match3/engine/grid/GridCell.hpp"
#include "platform/core/Lists.hpp"

namespace DrelkAssets::Utilities {
class Formation_Grid;
}

/// One column of the board, from the top row down. A slot is empty where the level has a hole.
class GridColumn {
public:
    explicit GridColumn(int height) : column_(static_cast<size_t>(height)) {}

    int Height() const { return Lists::Count(column_); }
    Match3::GridCell* operator[](int y) const { return Lists::HasIndex(column_, y) ? column_[y].Get() : nullptr; }
    /// Does nothing outside the column.
    void Set(int y, Match3::GridCell* cell);

private:
    Match3::CellList column_;
};

/// The board's cells and where they lie. x counts columns from the left and y rows from the top, so up is y - 1.
class Grid final : public Component {
public:
    Ref<Match3::GridCell> cellTemplate;
    /// Turned so that its first axis runs down the rows and its second along the columns.
    Ref<DrelkAssets::Utilities::Formation_Grid> formation;
    Ref<SceneObject> cellParent;
    Ref<SceneObject> underlayParent;
    Ref<SceneObject> itemParent;
    Ref<SceneObject> overlayParent;

    Event<> CellsCreated;

    void CreateCells(const GridData& gridData);

    int Width() const { return Lists::Count(columns_); }
    int Height() const { return columns_.empty() ? 0 : columns_.front().Height(); }

    /// The cell at these coordinates; null beyond the edge and at holes.
    Match3::GridCell* Item(int x, int y) const { return Lists::HasIndex(columns_, x) ? columns_[x][y] : nullptr; }
    Match3::GridCell* Item(Vector2Int coordinates) const { return Item(coordinates.x, coordinates.y); }
    GridColumn* Column(int x) { return Lists::HasIndex(columns_, x) ? &columns_[x] : nullptr; }
    /// Every cell, column by column and each column from the top.
    const Match3::CellList& Cells() const { return cells_; }

    /// The world position of a place, whether it has a cell or not.
    Vector3 GetPosition(int x, int y) const;
    Vector3 CellSize() const;
    Vector3 Up() const;
    Vector3 Down() const { return -Up(); }
    Vector3 Right() const;
    Vector3 Left() const { return -Right(); }
    Vector3 Towards(QuadDirectionEnum direction) const;

    /// One step in that direction, in board coordinates.
    static Vector2Int Step(QuadDirectionEnum direction);

private:
    std::vector<GridColumn> columns_;
    Match3::CellList cells_;
};
