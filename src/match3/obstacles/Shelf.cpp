/*
 * Marks a shelf as cleared at its first hit, and takes the whole group off the board once no
 * member is left uncleared.
 */
#include "match3/obstacles/Shelf.hpp"

Shelf& Shelf::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& shelf = Spawn<Shelf>(position, rotation, parent);
    shelf._isCleared = false;
    shelf.SetId(itemData.count);
    return shelf;
}

void Shelf::SetGridCell(Match3::GridCell* cell) {
    GroupedObstacle::SetGridCell(cell);
    adjacentCells.ListenAround(cell);
}

void Shelf::OnAdjacentCellMatching() {
    if (!IsCovered()) {
        Explode();
    }
}

void Shelf::Explode() {
    // Set before the events, the flag turns away any further hit, even one that a listener causes.
    if (std::exchange(_isCleared, true)) {
        return;
    }
    Cleared.Raise(*this);
    Cleared_Static.Raise(*this);
    for (const Ref<Shelf>& shelf : Group()) {
        shelf->AnyExploded.Raise(*shelf);
    }

    // With two of three shelves cleared, all three stay.
    if (std::ranges::all_of(Group(), [](const Ref<Shelf>& shelf) { return shelf->IsCleared(); })) {
        for (const Ref<Shelf>& shelf : Group()) {
            if (shelf != this) {
                shelf->LeaveWithGroup();
            }
        }
        // This one goes last, when the loop is done with its own list of members.
        LeaveWithGroup();
    }
}

void Shelf::LeaveWithGroup() {
    GroupCleared.Raise(*this);
    LeaveBoard();
}
