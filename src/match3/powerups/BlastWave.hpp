#pragma once

#include "match3/engine/grid/GridCell.hpp"

/// The cells that a circular blast has yet to reach.
class BlastWave {
public:
    BlastWave(Vector2Int centre, Match3::CellList cells) : centre_(centre), pending_(std::move(cells)) {}

    /// Hands over, in their first order, the cells within `radius` cells that it has not handed over before.
    Match3::CellList SpreadTo(float radius);
    Match3::CellList TakeRest() { return std::exchange(pending_, {}); }

private:
    Vector2Int centre_;
    Match3::CellList pending_;
};

/// The cells that exist up to `range` columns and rows from `centre`, column by column.
Match3::CellList CellsAround(const Match3::GridCell& centre, int range);
