#pragma once

#include "platform/core/Math.hpp"

#include <vector>

/// One flower bed of the garden, which is one area of the map.
struct BedPlan {
    /// Part of saved keys.
    const char* key;
    Vector2 center;
    /// The world that opening it unlocks.
    int world;
    /// What a lock costs for each level of its item.
    int starsPerLevel;
    /// From the top. A word is a cell: "." is free, and an item's name is that item behind a lock.
    std::vector<const char*> rows;

    int Columns() const;
    int Rows() const { return static_cast<int>(rows.size()); }
    /// Of its lawn.
    Vector2 Size() const;
    Vector2 CellCenter(int column, int row) const;
};

/// In the order in which they open. Cells and locks are saved by their places in these plans, so once players have
/// saves a plan may only be added at the end.
const std::vector<BedPlan>& GardenBeds();
