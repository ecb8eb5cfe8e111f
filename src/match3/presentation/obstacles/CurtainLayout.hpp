#pragma once

#include "platform/core/Math.hpp"

class Curtain;

/// Where a curtain is drawn: its rectangle of cells with the corners moved by offsets. Rows count downwards, so a
/// negative top left offset and a positive bottom right one both widen it.
struct CurtainLayout {
    CurtainLayout(const Curtain& curtain, Vector2Int offsetTopLeft, Vector2Int offsetBottomRight);

    /// In cells.
    Vector2Int size;
    // In the world.
    Vector2 cellSize;
    Vector2 extent;
    Vector3 right;
    Vector3 topLeft;
    Vector3 center;
};
