/*
 * Builds meshes from vertices that each carry a position, a normal and a texture point. Boxes and
 * ramps give each face corners of its own, so their edges stay sharp, while round shapes lay rows
 * of vertices from the top down and join them, sharing normals between neighbouring quads to look
 * smooth. Every triangle passes through one helper that settles its winding from an outward
 * direction, so the shapes need only name corners in order around a face.
 */
#include "platform/render/MeshShapes.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFewestSegments = 3;

// Grows vertices and normals together, so the two lists stay the same length, which Mesh::Append
// asks for before it carries normals over.
std::uint32_t AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.vertices.push_back({.position = position, .uv = uv, .extra = uv});
    mesh.normals.push_back(normal);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

/// Adds a triangle whose front faces `outward`, whichever way its corners were given.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const Vector3 pa = mesh.vertices[a].position;
    const Vector3 pb = mesh.vertices[b].position;
    const Vector3 pc = mesh.vertices[c].position;
    // Clockwise as seen from the front makes this cross product point at the viewer.
    if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) {
        // For corners (0, 0, 0), (1, 0, 0) and (0, 0, 1) the cross product is (0, -1, 0); with (0,
        // 1, 0) as outward the dot product is -1, so the last two corners change places.
        std::swap(b, c);
    }
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

/// A flat four-cornered face, corners given in order around it.
void AddFace(Mesh& mesh, const std::array<Vector3, 4>& corners, Vector3 normal) {
    // Corner 0 takes the lower left of the texture and the rest go up, across and down, as in
    // Mesh::Quad.
    constexpr std::array<Vector2, 4> kUvs{Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)};
    std::array<std::uint32_t, 4> index{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        index[i] = AddVertex(mesh, corners[i], normal, kUvs[i]);
    }
    AddTriangle(mesh, index[0], index[1], index[2], normal);
    AddTriangle(mesh, index[0], index[2], index[3], normal);
}

/// A disc at height `y` that faces up or down.
void AddCap(Mesh& mesh, float radius, float y, bool facesUp, int segments) {
    const Vector3 normal(0, facesUp ? 1 : -1, 0);
    const std::uint32_t centre = AddVertex(mesh, {0, y, 0}, normal, {0.5f, 0.5f});
    // Read after the centre is added, so it is the index of the first vertex on the rim.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * Math::kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 round(std::cos(angle), std::sin(angle));
        AddVertex(mesh, {round.x * radius, y, round.y * radius}, normal, round * 0.5f + 0.5f);
    }
    for (int i = 0; i < segments; ++i) {
        AddTriangle(mesh, centre, first + i, first + i + 1, normal);
    }
}

/// Joins rows of vertices, each of `segments` + 1 from the same side round, into quads that face away from the axis.
void JoinRows(Mesh& mesh, std::uint32_t first, int rows, int segments) {
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (int row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(segments); ++column) {
            // With 4 segments a row has 5 vertices, so from first = 0, row 1 and column 2 give a =
            // 7, b = 8, c = 13 and d = 12.
            const std::uint32_t a = first + row * columns + column;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + columns + 1;
            const std::uint32_t d = a + columns;
            const Vector3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c] + mesh.normals[d];
            const Vector3 pa = mesh.vertices[a].position;
            // Where a row shrinks to a point, one of the two triangles has no area and is left out.
            if (glm::length(glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa)) > 0) {
                AddTriangle(mesh, a, b, c, outward);
            }
            if (glm::length(glm::cross(mesh.vertices[c].position - pa, mesh.vertices[d].position - pa)) > 0) {
                AddTriangle(mesh, a, c, d, outward);
            }
        }
    }
}

/// The rows of a sphere from `fromRing` to `toRing` of its `rings` from the top, moved up by `lift`; the texture is
/// laid over a shape of `height` in all.
void AddSphereRows(Mesh& mesh, float radius, int segments, int rings, int fromRing, int toRing, float lift,
                   float height) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int ring = fromRing; ring <= toRing; ++ring) {
        // Runs from 0 at the top to pi at the bottom: ring 2 of 8 lies 45 degrees down.
        const float polar = Math::kPi * static_cast<float>(ring) / static_cast<float>(rings);
        // The seam has two vertices in one place, as u is 0 on one and 1 on the other; with a
        // shared vertex the last quad would run the texture backwards.
        for (int i = 0; i <= segments; ++i) {
            const float angle = 2 * Math::kPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 normal(std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle));
            const Vector3 position = normal * radius + Vector3(0, lift, 0);
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            // v is 0 at the top of the whole shape and 1 at its bottom: with a height of 2, y =
            // 0.5 gives 0.25.
            AddVertex(mesh, position, normal, {u, 0.5f - position.y / height});
        }
    }
    JoinRows(mesh, first, toRing - fromRing + 1, segments);
}

/// The upright side of a cylinder or a cone, from radius `bottom` at the foot to `top` at the head.
void AddSide(Mesh& mesh, float bottom, float top, float height, int segments) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // How far the normal leans up. A cone of radius 1 and height 2 has slope 0.5, and its normal
    // along (1, 0.5, 0) is at right angles to the side's direction (-1, 2, 0). The height must not
    // be zero.
    const float slope = (bottom - top) / height;
    for (const float along : {1.0f, 0.0f}) {
        const float radius = Math::Lerp(bottom, top, along);
        for (int i = 0; i <= segments; ++i) {
            const float angle = 2 * Math::kPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vector2 round(std::cos(angle), std::sin(angle));
            const Vector3 normal = glm::normalize(Vector3(round.x, slope, round.y));
            const Vector3 position(round.x * radius, (along - 0.5f) * height, round.y * radius);
            AddVertex(mesh, position, normal, {static_cast<float>(i) / static_cast<float>(segments), 1 - along});
        }
    }
    JoinRows(mesh, first, 2, segments);
}

}  // namespace

namespace MeshShapes {

Mesh Box(Vector3 size) {
    Mesh box;
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal(0);
            normal[axis] = side;
            // Two axes along the face, then its four corners in order around it.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::array<Vector3, 4> corners{};
            constexpr std::array<Vector2, 4> kAround{Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
            for (std::size_t i = 0; i < corners.size(); ++i) {
                corners[i][axis] = side * h[axis];
                corners[i][u] = kAround[i].x * h[u];
                corners[i][v] = kAround[i].y * h[v];
            }
            // The corners run the same way for both sides of an axis, so seen from outside one of
            // the two faces runs backwards; AddTriangle turns its triangles over.
            AddFace(box, corners, normal);
        }
    }
    return box;
}

Mesh Plane(Vector2 size, int cells) {
    cells = std::max(cells, 1);
    Mesh plane;
    const Vector3 up = Math::kUp;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vector2 uv(static_cast<float>(column) / static_cast<float>(cells),
                             static_cast<float>(row) / static_cast<float>(cells));
            AddVertex(plane, {(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, up, uv);
        }
    }
    // Neighbouring squares share vertices: 2 cells make 3 columns, 9 vertices and 8 triangles.
    const auto columns = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(cells); ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(cells); ++column) {
            const std::uint32_t a = row * columns + column;
            AddTriangle(plane, a, a + 1, a + columns + 1, up);
            AddTriangle(plane, a, a + columns + 1, a + columns, up);
        }
    }
    return plane;
}

Mesh Sphere(float radius, int segments) {
    segments = std::max(segments, kFewestSegments);
    // Half as many rings as segments make the steps down as wide as those round: 16 segments give
    // 8 rings, both 22.5 degrees. Two is the least that puts a row between the poles.
    const int rings = std::max(segments / 2, 2);
    Mesh sphere;
    AddSphereRows(sphere, radius, segments, rings, 0, rings, 0, 2 * radius);
    return sphere;
}

Mesh Capsule(float radius, float height, int segments) {
    segments = std::max(segments, kFewestSegments);
    // Rounded up to an even number, so that ring rings / 2 is the equator, where the halves part:
    // 6 segments give 4 rings.
    const int rings = std::max((segments / 2 + 1) / 2 * 2, 2);
    height = std::max(height, 2 * radius);
    const float lift = height / 2 - radius;
    Mesh capsule;
    AddSphereRows(capsule, radius, segments, rings, 0, rings / 2, lift, height);
    // At the least height the halves meet, and a side of height zero would divide by zero in
    // AddSide.
    if (lift > 0) {
        AddSide(capsule, radius, radius, 2 * lift, segments);
    }
    AddSphereRows(capsule, radius, segments, rings, rings / 2, rings, -lift, height);
    return capsule;
}

Mesh Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, kFewestSegments);
    Mesh cylinder;
    AddSide(cylinder, radius, radius, height, segments);
    // The caps have vertices of their own, as the rim needs an upright normal here and a sideways
    // one on the side.
    AddCap(cylinder, radius, height / 2, true, segments);
    AddCap(cylinder, radius, -height / 2, false, segments);
    return cylinder;
}

Mesh Cone(float radius, float height, int segments) {
    segments = std::max(segments, kFewestSegments);
    Mesh cone;
    // JoinRows leaves out the triangles that would have two corners at the tip.
    AddSide(cone, radius, 0, height, segments);
    AddCap(cone, radius, -height / 2, false, segments);
    return cone;
}

Mesh Ramp(Vector3 size) {
    const Vector3 h = size * 0.5f;
    Mesh ramp;
    const Vector3 frontLeft(-h.x, -h.y, -h.z);
    const Vector3 frontRight(h.x, -h.y, -h.z);
    const Vector3 backLeft(-h.x, -h.y, h.z);
    const Vector3 backRight(h.x, -h.y, h.z);
    const Vector3 topLeft(-h.x, h.y, h.z);
    const Vector3 topRight(h.x, h.y, h.z);
    AddFace(ramp, {frontLeft, backLeft, backRight, frontRight}, -Math::kUp);
    AddFace(ramp, {backLeft, topLeft, topRight, backRight}, Math::kForward);
    // Climbing the slope goes along (0, size.y, size.z), whose dot product with this normal is
    // zero; the minus makes it face the front.
    AddFace(ramp, {frontLeft, topLeft, topRight, frontRight}, Math::Normalized({0, size.z, -size.y}));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 normal(side, 0, 0);
        const Vector3 lift(side > 0 ? 2 * h.x : 0, 0, 0);
        const std::uint32_t a = AddVertex(ramp, frontLeft + lift, normal, {0, 1});
        const std::uint32_t b = AddVertex(ramp, backLeft + lift, normal, {1, 1});
        const std::uint32_t c = AddVertex(ramp, topLeft + lift, normal, {1, 0});
        AddTriangle(ramp, a, b, c, normal);
    }
    return ramp;
}

}  // namespace MeshShapes
