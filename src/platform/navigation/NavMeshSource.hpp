#pragma once

#include "platform/scene/Component.hpp"

#include <span>
#include <vector>

/// Static geometry that the navigation mesh is baked from, while this is enabled: the solid (not trigger) colliders on
/// its object and below it, and the shapes added here in its object's own space. Agents walk on whatever of it is flat
/// enough, faces up and has room above; the rest, such as walls, only stands in their way. A mesh collider's triangles
/// face the way that a renderer shows them. Nothing here may move while the mesh
/// stands: bake again after moving it (`NavMesh::Bake`). Keep moving bodies out from below a source.
///
///     auto& ground = orchard.Add<NavMeshSource>();
///     ground.AddBox({0, -0.5f, 0}, {40, 1, 40});
///     ground.AddRamp({6, 0.75f, 0}, {3, 1.5f, 6});
class NavMeshSource : public Component {
public:
    /// Whether the colliders on and below its object count too.
    bool useColliders = true;

    void AddBox(Vector3 center, Vector3 size);
    /// A wedge in the box of `center` and `size` that rises from nothing at its -z end to its full height at its +z
    /// end.
    void AddRamp(Vector3 center, Vector3 size);
    /// Triangles of three indices each into `vertices`, wound so that (b - a) x (c - a) points out of the solid. Throws
    /// `std::out_of_range`, and adds nothing, when an index lies outside `vertices` or a triangle is short of corners.
    void AddTriangles(std::span<const Vector3> vertices, std::span<const int> triangles);
    void ClearShapes();

    /// Appends its triangles in world space, three corners each, wound as above.
    void AppendWorldTriangles(std::vector<Vector3>& corners) const;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    /// Adds a flat face, wound so that it faces `outward`.
    void AddFace(std::span<const Vector3> corners, Vector3 outward);

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};
