#pragma once

#include "match3/engine/grid/GridCell.hpp"

namespace Match3 {

/// A set of one board's cells, in the order of adding. The board asks thousands of times a frame whether a cell is in
/// such a set, so that is answered from a table of coordinates.
class CellSet {
public:
    bool IsEmpty() const { return cells_.empty(); }
    const CellList& Cells() const { return cells_; }

    bool Contains(const GridCell& cell) const {
        const glm::uvec2 at = cell.Coordinates();
        return at.x < isMember_.size() && at.y < isMember_[at.x].size() && isMember_[at.x][at.y];
    }

    /// False when it is in the set already.
    bool Add(GridCell& cell);
    void Remove(const GridCell& cell);
    void Clear();

private:
    void Mark(const GridCell& cell, bool isMember);

    CellList cells_;
    std::vector<std::vector<char>> isMember_;
};

}  // namespace Match3
