/*
 * Answers questions about the walkable mesh by passing them to the shared `NavigationWorld`.
 * Queries call `Prepare` first and give an empty or invalid result when it returns false.
 * `Triangles` alone reads Detour's tiles directly.
 */
#include "platform/navigation/NavMesh.hpp"

#include "platform/core/Services.hpp"
#include "platform/navigation/NavigationWorld.hpp"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

float NavMeshPath::Length() const {
    float length = 0;
    // Starting at 1 makes the length of an empty or single-corner path 0.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

namespace NavMesh {
namespace {

NavigationWorld& World() {
    return Services::Get<NavigationWorld>();
}

}  // namespace

NavMeshBuildSettings& Settings() {
    return World().settings;
}

void Bake() {
    World().Bake();
}

bool HasMesh() {
    return World().Prepare();
}

std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) {
    NavigationWorld& world = World();
    Vector3 nearest;
    // The search takes a box, whose corners lie further off than `maxDistance`: with 2, a point
    // off by 2 along two axes is 2.83 away and is turned down here.
    if (!world.Prepare() || !world.FindNearest(point, Vector3(maxDistance), nearest) ||
        glm::distance(nearest, point) > maxDistance) {
        return std::nullopt;
    }
    return nearest;
}

NavMeshPath CalculatePath(Vector3 from, Vector3 to) {
    NavigationWorld& world = World();
    return world.Prepare() ? world.FindPath(from, to) : NavMeshPath();
}

std::vector<Vector3> Triangles() {
    NavigationWorld& world = World();
    std::vector<Vector3> corners;
    if (!world.Prepare()) {
        return corners;
    }
    const dtNavMesh& mesh = *world.Mesh();
    for (int tileIndex = 0; tileIndex < mesh.getMaxTiles(); ++tileIndex) {
        const dtMeshTile* tile = mesh.getTile(tileIndex);
        // Detour keeps a fixed number of tile slots, and an unused one has no header.
        if (!tile || !tile->header) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& polygon = tile->polys[p];
            // Off-mesh connections are links between two points, with no surface to draw.
            if (polygon.getType() != DT_POLYTYPE_GROUND) {
                continue;
            }
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int t = 0; t < detail.triCount; ++t) {
                // Each triangle takes four bytes: three corner indices, then edge flags.
                const unsigned char* triangle = &tile->detailTris[(detail.triBase + t) * 4];
                for (int corner = 0; corner < 3; ++corner) {
                    // Indices below `vertCount` name the polygon's own vertices, the rest its
                    // extra detail ones. With 5 vertices and a `vertBase` of 20, index 6 is detail
                    // vertex 21, whose floats start at 63.
                    const int index = triangle[corner];
                    const float* vertex = index < polygon.vertCount
                                              ? &tile->verts[polygon.verts[index] * 3]
                                              : &tile->detailVerts[(detail.vertBase + index - polygon.vertCount) * 3];
                    corners.emplace_back(vertex[0], vertex[1], vertex[2]);
                }
            }
        }
    }
    return corners;
}

}  // namespace NavMesh
