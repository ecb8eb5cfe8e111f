/*
 * Works out a curtain's drawn rectangle from its first and last cells, its offsets and the grid's
 * axes.
 */
#include "match3/presentation/obstacles/CurtainLayout.hpp"

#include "match3/engine/grid/Grid.hpp"
#include "match3/obstacles/Curtain.hpp"

CurtainLayout::CurtainLayout(const Curtain& curtain, Vector2Int offsetTopLeft, Vector2Int offsetBottomRight) {
    const Grid& grid = curtain.GridCell()->Grid();
    const Vector2Int start = curtain.GridCell()->Coordinates() + offsetTopLeft;
    const Vector2Int end = curtain.EndCell()->Coordinates() + offsetBottomRight;
    const auto inWorld = [&grid](Vector2 way) { return grid.Right() * way.x + grid.Down() * way.y; };

    // Both ends count: columns 2 to 4 make a width of 3.
    size = end - start + 1;
    cellSize = grid.CellSize();
    extent = Vector2(size) * cellSize;
    right = grid.Right();
    // With no offset, this is half a cell up and left of the curtain's position.
    topLeft = curtain.Object().Position() + inWorld((Vector2(offsetTopLeft) - 0.5f) * cellSize);
    center = topLeft + inWorld(extent / 2.0f);
}
