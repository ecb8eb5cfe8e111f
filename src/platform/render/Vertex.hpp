#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"

/// A corner of a triangle.
struct Vertex {
    Vector3 position{0, 0, 0};
    Vector2 uv{0, 0};         ///< From 0,0 at the texture's top left to 1,1 at its bottom right.
    Color color{1, 1, 1, 1};  ///< Not premultiplied.
    /// With a distance field: the value at the edge, and added softness. Otherwise the place within the picture, from
    /// 0,0 at its top left to 1,1, which cut-outs and shaders go by.
    Vector2 extra{0, 0};
};
