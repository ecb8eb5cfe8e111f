#pragma once

#include "platform/render/MeshRenderer.hpp"

/// Simple shapes for lit meshes, each centred on the origin with its height along y, with normals and a texture
/// mapped over each face. Rounded shapes are smooth; `segments` is how many faces go round them. Low-poly things
/// are made by appending several, each in its own place and colour:
///
///     Mesh tree;
///     tree.Append(MeshShapes::Cylinder(0.12f, 1), kBark, Math::Compose({0, 0.5f, 0}, {}, Vector3(1)));
///     tree.Append(MeshShapes::Sphere(0.6f, 8), kLeaves, Math::Compose({0, 1.3f, 0}, {}, Vector3(1)));
///     tree.Append(MeshShapes::Sphere(0.12f, 6), kOrange, Math::Compose({0.4f, 1.2f, -0.35f}, {}, Vector3(1)));
namespace MeshShapes {

Mesh Box(Vector3 size);
/// Lies flat and faces up, divided into `cells` by `cells` squares, so that light and rim change across it.
Mesh Plane(Vector2 size, int cells = 1);
Mesh Sphere(float radius, int segments = 16);
/// Its height includes both rounded ends, and is at least their diameter.
Mesh Capsule(float radius, float height, int segments = 16);
Mesh Cylinder(float radius, float height, int segments = 16);
/// Its point is at the top.
Mesh Cone(float radius, float height, int segments = 16);
/// A wedge within a box of this size: its bottom and its back (towards +z) are upright faces of the box, and its
/// slope climbs from the front edge of the bottom to the top edge of the back.
Mesh Ramp(Vector3 size);

}  // namespace MeshShapes
