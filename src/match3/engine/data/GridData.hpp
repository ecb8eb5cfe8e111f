#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/engine/kinds/ContentKinds.hpp"

#include <vector>

/// An item as a level describes it.
struct ItemData {
    ItemTypeEnum type = ItemTypeEnum::Dot;
    BiDirectionEnum biDirection = BiDirectionEnum::Horizontal;
    QuadDirectionEnum quadDirection = QuadDirectionEnum::Up;
    /// For a plain piece, 0 or less lets the board choose.
    Match3::ColorMask color = 0;
    /// Hits left; for clay and shelves, the group the cell belongs to.
    int count = 1;
};

struct UnderlayData {
    UnderlayTypeEnum type = UnderlayTypeEnum::Empty;
    int count = 1;
};

/// A cover. Neighbouring curtain cells with the same colour, count and id make one curtain.
struct OverlayData {
    OverlayTypeEnum type = OverlayTypeEnum::Empty;
    Match3::ColorMask color = 0;
    int count = 1;
    int id = 0;
};

struct CellData {
    ItemData itemData;
    UnderlayData underlayData;
    OverlayData overlayData;
    /// Index into the level's spawner rules; anything outside that list means no spawner.
    int spawnerIndex = -1;
};

/// One column of a level, from the top row down.
struct ColumnData {
    explicit ColumnData(int height = 0) { SetHeight(height); }

    int Height() const { return static_cast<int>(column.size()); }
    void SetHeight(int height) { column.resize(static_cast<size_t>(height)); }

    CellData& operator[](int y) { return column.at(static_cast<size_t>(y)); }
    const CellData& operator[](int y) const { return column.at(static_cast<size_t>(y)); }

    std::vector<CellData> column;
};

/// The layout of a level: at least one column, all of one height.
struct GridData {
    int Width() const { return static_cast<int>(grid.size()); }
    void SetWidth(int width);
    int Height() const { return grid.front().Height(); }
    void SetHeight(int height);

    ColumnData& operator[](int x) { return grid.at(static_cast<size_t>(x)); }
    const ColumnData& operator[](int x) const { return grid.at(static_cast<size_t>(x)); }
    CellData& Item(int x, int y) { return (*this)[x][y]; }
    const CellData& Item(int x, int y) const { return (*this)[x][y]; }
    bool Contains(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }

    int GetCellCountWithItem(ItemTypeEnum type) const;
    int GetCellCountWithUnderlay(UnderlayTypeEnum type) const;
    int GetCellCountWithOverlay(OverlayTypeEnum type) const;
    int GetCellCountWithSpawner(int spawnerIndex) const;

    std::vector<ColumnData> grid{ColumnData(1)};
};
