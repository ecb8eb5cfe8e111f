/*
 * Clears a leaf for a direct hit or a match beside it, both by way of Clear.
 */
#include "match3/obstacles/Leaf.hpp"

Leaf& Leaf::Create(const OverlayData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreateAt<Leaf>(position, rotation, parent);
}

void Leaf::SetGridCell(Match3::GridCell* cell) {
    GridOverlay::SetGridCell(cell);
    // A null cell ends the listening.
    adjacentCells.ListenAround(cell);
}

void Leaf::Clear() {
    Cleared.Raise(*this);
    Object().SetActive(false);
    GridCell()->UnsetOverlay();
    Cleared_Static.Raise(*this);
}
