/*
 * Bakes the navigation mesh: the triangles of the world's sources are turned into voxels, then
 * into regions, contours and polygons by Recast, and from those into the mesh that Detour
 * searches. `Bake` has the agents let go of the old crowd, drops crowd, query and mesh, and builds
 * them anew in the opposite order. If there is nothing to walk on or building the mesh fails, the
 * world is left with none of the three.
 */
#include "platform/core/Log.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/navigation/NavigationWorld.hpp"

#include <cmath>
#include <numeric>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace {

// Detour takes no polygon of more than six corners, so this cannot be raised.
constexpr int kMaxCornersPerPolygon = 6;
constexpr float kMaxEdgeLength = 12;
constexpr float kMaxContourError = 1.3f;
constexpr float kMergeRegionArea = 20;
/// Layers finer than a voxel's width, so that gentle slopes and steps are told apart.
constexpr float kVoxelHeightShare = 0.5f;

template <class T, void (*Free)(T*)>
struct Freed {
    // Recast's objects have to go back through Recast's own functions, not `delete`.
    void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// Recast's own measures: every size in voxels.
struct Grid {
    rcConfig config{};

    Grid(const NavMeshBuildSettings& settings, const float* boundsMin, const float* boundsMax) {
        config.cs = settings.voxelSize;
        config.ch = settings.voxelSize * kVoxelHeightShare;
        config.walkableSlopeAngle = settings.maxSlope;
        // Rounded against the agent: height and radius up, climb down. With voxels of 0.25, a
        // radius of 0.6 is 2.4 voxels and counts as 3, while a climb of 0.4 is 3.2 layers of 0.125
        // and counts as 3.
        config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
        config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
        config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
        config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config.cs);
        config.maxSimplificationError = kMaxContourError;
        config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
        config.mergeRegionArea = static_cast<int>(kMergeRegionArea / (config.cs * config.cs));
        config.maxVertsPerPoly = kMaxCornersPerPolygon;
        // These two go to Recast in world units, unlike the voxel counts above.
        config.detailSampleDist = config.cs * 6;
        config.detailSampleMaxError = config.ch;
        rcVcopy(config.bmin, boundsMin);
        rcVcopy(config.bmax, boundsMax);
        // Needs the bounds and the voxel's width set above. `height` here is the grid's extent
        // along z, not upwards.
        rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    }
};

std::vector<Vector3> GatherTriangles(const std::vector<NavMeshSource*>& sources) {
    std::vector<Vector3> corners;
    for (const NavMeshSource* source : sources) {
        source->AppendWorldTriangles(corners);
    }
    return corners;
}

/// The walkable surface as Recast's polygons, with the heights of their insides; empty when there is none.
std::pair<PolyMesh, PolyMeshDetail> BuildPolygons(rcContext& context, const std::vector<Vector3>& corners,
                                                  const NavMeshBuildSettings& settings) {
    // Reads the corners as one run of floats, so there has to be at least one; `Bake` sees to
    // that.
    const auto* vertices = &corners[0].x;
    const int vertexCount = static_cast<int>(corners.size());
    float boundsMin[3];
    float boundsMax[3];
    rcCalcBounds(vertices, vertexCount, boundsMin, boundsMax);
    // Room above the highest floor, or its spans would be too low to stand in.
    boundsMax[1] += settings.agentHeight;
    const Grid grid(settings, boundsMin, boundsMax);
    const rcConfig& config = grid.config;

    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    const int triangleCount = vertexCount / 3;
    // Triangles that are too steep or face down keep the null area. They are still rasterized
    // below, and so stand in the way as walls and ceilings.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, indices.data(), triangleCount,
                            areas.data());

    Heightfield solid(rcAllocHeightfield());
    CompactHeightfield compact(rcAllocCompactHeightfield());
    ContourSet contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    // Each step feeds on those before it, and the first to fail ends the chain. Eroding by the
    // agent's radius is what lets a path treat the agent as a point; the distance field has to
    // come before the regions, which are grown from it.
    const bool isBuilt =
        rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                            config.ch) &&
        rcRasterizeTriangles(&context, vertices, vertexCount, indices.data(), areas.data(), triangleCount, *solid,
                             config.walkableClimb) &&
        [&] {
            // Low obstacles come first: this filter lets agents step onto what is within their
            // climb, and would override the ledge filter if it ran after it. The filters return
            // nothing, hence the lambda that lets the chain go on.
            rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
            rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
            return true;
        }() &&
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    if (!isBuilt) {
        Log::Error("The navigation mesh could not be built from {} triangles", triangleCount);
    }
    // Ending with no polygons is not an error, and comes about when nothing is flat enough, for
    // one.
    if (!isBuilt || polygons->npolys == 0) {
        return {};
    }
    return {std::move(polygons), std::move(detail)};
}

/// Detour's mesh of Recast's polygons, or null when there are none.
std::unique_ptr<dtNavMesh> MakeMesh(rcPolyMesh& polygons, rcPolyMeshDetail& detail,
                                    const NavMeshBuildSettings& settings) {
    // Queries and the crowd pass only polygons with this flag; one left at 0 can be neither found
    // nor walked on.
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? NavigationWorld::kWalkableFlag : 0;
    }
    // Recast puts the surface one layer above the ground that it stands on.
    for (int i = 0; i < detail.nverts; ++i) {
        detail.verts[i * 3 + 1] -= polygons.ch;
    }
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // The polygons' corners are voxel counts from `bmin`, so lowering the bounds lowers them, by
    // the same layer that was taken off the detail heights, which are in world units.
    params.bmin[1] -= polygons.ch;
    params.bmax[1] -= polygons.ch;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        // Such as for more corners than one mesh can number.
        Log::Error("The navigation mesh of {} polygons and {} corners could not be built", polygons.npolys,
                   polygons.nverts);
        return nullptr;
    }
    auto mesh = std::make_unique<dtNavMesh>();
    // On success the flag hands `data` to the mesh, which frees it along with itself.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        Log::Error("The navigation mesh of {} bytes could not be set up", size);
        // The mesh frees what it was given only once it has taken it.
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}  // namespace

void NavigationWorld::Bake() {
    // Cleared even if nothing comes of the bake, or `Prepare` would bake again at each step.
    isStale_ = false;
    ++round_;
    // Done while the crowd still stands, since the agents take from it what they keep.
    for (NavMeshAgent* agent : agents) {
        agent->ForgetCrowd();
    }
    // The crowd and the query point into the mesh, so they go first.
    crowd_.reset();
    query_.reset();
    mesh_.reset();

    const std::vector<Vector3> corners = GatherTriangles(sources);
    if (!corners.empty()) {
        rcContext context(false);
        auto [polygons, detail] = BuildPolygons(context, corners, settings);
        mesh_ = polygons ? MakeMesh(*polygons, *detail, settings) : nullptr;
    }
    if (!mesh_) {
        return;
    }
    query_ = std::make_unique<dtNavMeshQuery>();
    // Bounds how far a search can spread: one that runs out of nodes gives the way to the nearest
    // polygon it reached, which `FindPath` reports as partial.
    constexpr int kSearchNodes = 2048;
    query_->init(mesh_.get(), kSearchNodes);
    // Starts from the size that the last crowd had grown to. The agents are told to forget the
    // crowd once more in there, so `ForgetCrowd` has to bear a call when there is none.
    RebuildCrowd(crowdCapacity_, crowdRadius_);
}
