#pragma once

#include "match3/engine/grid/GridCell.hpp"

/// Calls its owner once for each of some cells that plays in a match.
class CellMatchListener final : public Referent {
public:
    explicit CellMatchListener(Action onMatching) : onMatching_(std::move(onMatching)) {}

    /// These take the place of the cells that it listened to before.
    void ListenTo(Match3::CellList cells);
    /// To the neighbours of a cell, or without one to nothing.
    void ListenAround(const Match3::GridCell* cell);
    void Stop() { ListenTo({}); }

private:
    void OnCellMatching(Match3::GridCell& cell);

    Action onMatching_;
    Match3::CellList cells_;
};
