/*
 * Clips quads against half planes, one plane after another, and splits what is left of each into
 * quads again. Corners made by a cut get blended vertex data.
 */
#include "platform/ui/QuadCutting.hpp"

#include <array>

namespace {

/// A convex polygon; each cut adds at most one corner to the quad that it starts as.
struct Polygon {
    // Four corners and one more for each of up to four planes; `at` throws beyond that.
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) { corners.at(count++) = corner; }
};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), Math::Lerp(from.color, to.color, t),
            glm::mix(from.extra, to.extra, t)};
}

Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = plane.DepthOf(from.position);
        const float toDepth = plane.DepthOf(to.position);
        if (fromDepth >= 0) {
            kept.Add(from);
        }
        // Only a strict change of side makes a new corner. One exactly on the line has depth 0 and
        // is kept once, by the test above. Depths 3 and -1 cross at 3 / 4 of the way.
        if (fromDepth * toDepth < 0) {
            kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

}  // namespace

void AppendCutQuads(std::vector<Vertex>& kept, std::span<const Vertex> quads, std::initializer_list<HalfPlane> planes) {
    for (std::size_t first = 0; first + 3 < quads.size(); first += 4) {
        Polygon polygon{{quads[first], quads[first + 1], quads[first + 2], quads[first + 3]}, 4};
        for (const HalfPlane& plane : planes) {
            polygon = Cut(polygon, plane);
        }
        // A fan, two triangles to a quad; an odd one out repeats its last corner.
        const auto& corners = polygon.corners;
        // Five corners give the quads 0 1 2 3 and 0 3 4 4. Fewer than three give none.
        for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
            kept.insert(kept.end(),
                        {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
        }
    }
}
