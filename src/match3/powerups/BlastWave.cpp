/*
 * Splits waiting cells by their distance from the centre, handing each over once, and collects the
 * square of cells that a blast can start from.
 */
#include "match3/powerups/BlastWave.hpp"

Match3::CellList BlastWave::SpreadTo(float radius) {
    Match3::CellList reached;
    // TakeRest empties pending_ first, so the cells still out of reach can be put back into it
    // during the loop.
    for (const Ref<Match3::GridCell>& cell : TakeRest()) {
        const Vector2 offset = cell->Coordinates() - centre_;
        (glm::dot(offset, offset) <= radius * radius ? reached : pending_).push_back(cell);
    }
    return reached;
}

Match3::CellList CellsAround(const Match3::GridCell& centre, int range) {
    Match3::CellList cells;
    for (int x = -range; x <= range; ++x) {
        for (int y = -range; y <= range; ++y) {
            if (Match3::GridCell* cell = centre.GetCellAt({x, y})) {
                cells.emplace_back(cell);
            }
        }
    }
    return cells;
}
