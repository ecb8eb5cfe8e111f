#pragma once

#include "platform/core/Math.hpp"

#include <optional>
#include <vector>

/// How the agents that walk the mesh are built, and how finely the ground is sampled. Agents may be thinner and
/// shorter than this, but not wider: the mesh keeps `agentRadius` away from every wall.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    /// The highest step that can be walked up, such as a kerb.
    float maxClimb = 0.4f;
    /// The steepest ground that counts as walkable, in degrees.
    float maxSlope = 45;
    /// The side of a sample of the ground, whose height is half of it. Smaller follows the geometry more closely and
    /// takes longer to bake. A power of two keeps the height of level ground exact.
    float voxelSize = 0.125f;
    /// Islands smaller than this many square units are left out.
    float minRegionArea = 2;
};

enum class NavMeshPathStatus {
    /// It reaches the goal.
    Complete,
    /// The goal is cut off, and the path ends at the nearest point that can be reached.
    Partial,
    /// Either end lies off the mesh, or there is no mesh.
    Invalid,
};

struct NavMeshPath {
    /// From the start to the end, where the path turns; empty when it is invalid.
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    /// The sum of the legs between the corners.
    float Length() const;
};

/// The walkable surface of the open scene, baked from the static geometry that each `NavMeshSource` gives, and the
/// questions that can be asked of it. It is baked when a scene has loaded, and again before it is next used whenever a
/// source has come or gone since.
///
///     NavMeshPath path = NavMesh::CalculatePath(hero.Position(), chest.Position());
///     if (path.status == NavMeshPathStatus::Complete) arrow.SetPositions(path.corners);
namespace NavMesh {

/// How points are matched to the mesh: a point counts as on it when the mesh comes within these distances of it along
/// each axis.
constexpr Vector3 kSearchExtents{2, 4, 2};

/// Changes take effect at the next bake.
NavMeshBuildSettings& Settings();

/// Bakes now, from the sources as they stand: after static geometry has moved or a gate has opened, for example.
/// Agents keep walking to their destinations over the new mesh, and those that a partial path left short of theirs
/// set off for them again.
void Bake();
/// Whether the last bake found any walkable ground.
bool HasMesh();

/// The nearest point on the mesh within `maxDistance` of `point`.
std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

/// The shortest way over the mesh between the points of the mesh nearest to the two (see `kSearchExtents`).
NavMeshPath CalculatePath(Vector3 from, Vector3 to);

/// The walkable polygons as triangles, three corners each, for drawing and checking the mesh.
std::vector<Vector3> Triangles();

}  // namespace NavMesh
