#pragma once

#include "platform/core/Math.hpp"

/// Which of a cell's eight neighbours belong with it.
struct Neighbourhood {
    /// Asks `exists(x, y)` about each neighbour, clockwise from the top. Rows count downward.
    template <class Predicate>
    static Neighbourhood Around(Vector2Int cell, Predicate exists) {
        const int x = cell.x;
        const int y = cell.y;
        return {exists(x, y - 1), exists(x + 1, y - 1), exists(x + 1, y), exists(x + 1, y + 1),
                exists(x, y + 1), exists(x - 1, y + 1), exists(x - 1, y), exists(x - 1, y - 1)};
    }

    bool top;
    bool topRight;
    bool right;
    bool bottomRight;
    bool bottom;
    bool bottomLeft;
    bool left;
    bool topLeft;
};
