/*
 * Takes a dwarf off the board once it rests at the bottom of its column. Falls are checked in
 * OnGravityApplied, and cells taken without gravity in SetGridCell; both ask IsAtBottom before
 * calling FallOut.
 */
#include "match3/obstacles/Dwarf.hpp"

#include "match3/engine/runner/Match3Runner.hpp"

Dwarf& Dwarf::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Spawn<Dwarf>(position, rotation, parent);
}

bool Dwarf::IsAtBottom() const {
    const Grid& grid = GridCell()->Grid();
    const Vector2Int place = GridCell()->Coordinates();
    for (int y = place.y + 1; y < grid.Height(); ++y) {
        // Gaps are skipped, and the first cell found below decides. With cells at 3 and 6 but none
        // between, a dwarf at 3 is at the bottom only if 6 has spawner data.
        if (const Match3::GridCell* below = grid.Item(place.x, y)) {
            return Runner().CellHasSpawnerData(below);
        }
    }
    return true;
}

void Dwarf::SetGridCell(Match3::GridCell* cell) {
    Obstacle::SetGridCell(cell);
    if (!cell || Runner().IsCellReceivingGravity(*cell) || !IsAtBottom()) {
        return;
    }
    // A swap hands it to its cell on arrival, whereas a fall does so on setting off.
    constexpr float kArrivalDistanceSquared = 1e-10f;
    if (const Vector3 rest = cell->Position() - Object().Position(); glm::dot(rest, rest) < kArrivalDistanceSquared) {
        FallOut();
    }
}

void Dwarf::OnGravityApplied() {
    Obstacle::OnGravityApplied();
    if (IsAtBottom()) {
        FallOut();
    }
}

void Dwarf::FallOut() {
    Vacate();
    ReachedBottom.Raise(*this);
    ReachedBottom_Static.Raise(*this);
    Object().SetActive(false);
}
