/*
 * Keeps an ordered list and a coordinate table in step, so that listing follows the order of
 * adding while membership is a single lookup.
 */
#include "match3/engine/grid/CellSet.hpp"

#include "platform/core/Lists.hpp"

namespace Match3 {

bool CellSet::Add(GridCell& cell) {
    if (Contains(cell)) {
        return false;
    }
    cells_.emplace_back(cell);
    Mark(cell, true);
    return true;
}

void CellSet::Remove(const GridCell& cell) {
    if (Contains(cell)) {
        Lists::Remove(cells_, &cell);
        Mark(cell, false);
    }
}

void CellSet::Clear() {
    cells_.clear();
    for (std::vector<char>& column : isMember_) {
        column.clear();
    }
}

void CellSet::Mark(const GridCell& cell, bool isMember) {
    const glm::uvec2 at = cell.Coordinates();
    // The table only grows: marking (2, 5) in an empty set makes three columns, the last with six
    // rows.
    isMember_.resize(std::max<size_t>(isMember_.size(), at.x + 1));
    std::vector<char>& column = isMember_[at.x];
    column.resize(std::max<size_t>(column.size(), at.y + 1));
    column[at.y] = isMember;
}

}  // namespace Match3
