#pragma once

#include "platform/core/Math.hpp"

#include <cstdint>
#include <span>
#include <vector>

/// How far each pixel is from the edge of a shape: 128 on the edge, more inside. Rows run downwards.
/// FreeType can make these too, but takes over 4 ms a glyph, which stalls every screen that brings new letters.
struct DistanceField {
    struct Edge {
        Vector2 from;
        Vector2 to;
    };

    /// The top left corner, in the shape's pixels with y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// `edges` form closed contours that do not overlap. The shape is grown by `growth`, and the values reach their
    /// ends `spread` pixels from its edge.
    static DistanceField Of(std::span<const Edge> edges, int spread, float growth);
};
