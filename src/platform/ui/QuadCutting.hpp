#pragma once

#include "platform/render/Vertex.hpp"

#include <initializer_list>
#include <span>
#include <vector>

/// The side of the line through `point` that `normal` points to.
struct HalfPlane {
    Vector2 point;
    Vector2 normal;

    float DepthOf(Vector3 position) const { return glm::dot(Vector2(position) - point, normal); }
};

/// Appends to `kept`, again as quads, the part of `quads` that lies within all of up to four half planes.
void AppendCutQuads(std::vector<Vertex>& kept, std::span<const Vertex> quads, std::initializer_list<HalfPlane> planes);
