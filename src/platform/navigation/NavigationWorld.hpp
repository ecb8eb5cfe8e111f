#pragma once

#include "platform/core/Ref.hpp"
#include "platform/navigation/NavMesh.hpp"

#include <cstdint>
#include <memory>
#include <vector>

class NavMeshAgent;
class NavMeshSource;
class dtCrowd;
struct dtCrowdAgent;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

/// The run's navigation mesh, its sources and the crowd of its agents. Only `platform/navigation` uses it.
class NavigationWorld final : public Referent {
public:
    /// What every walkable polygon is marked with, and what the queries look for.
    static constexpr unsigned short kWalkableFlag = 1;

    NavMeshBuildSettings settings;
    /// In the order of being enabled.
    std::vector<NavMeshSource*> sources;
    std::vector<NavMeshAgent*> agents;

    NavigationWorld();
    ~NavigationWorld() override;

    /// Bakes again before the mesh is next used.
    void NoteSourcesChanged() { isStale_ = true; }
    void Bake();
    /// Bakes if it is due and brings new agents into the crowd. False when there is no mesh.
    bool Prepare();
    /// Moves the agents on by one frame.
    void Advance();
    /// Counts how often the crowd has moved, so that what is worked out from its state can be kept until it next does.
    std::uint64_t Round() const { return round_; }

    // Null while there is no mesh.
    dtNavMesh* Mesh() const { return mesh_.get(); }
    dtNavMeshQuery* Query() const { return query_.get(); }
    dtCrowd* Crowd() const { return crowd_.get(); }
    const dtQueryFilter& Filter() const { return *filter_; }

    /// As `NavMesh::CalculatePath`, over the mesh as it stands.
    NavMeshPath FindPath(Vector3 from, Vector3 to) const;
    /// The polygon nearest to `point` within `extents`, and the point on it nearest to `point`; 0 for none.
    std::uint64_t FindNearest(Vector3 point, Vector3 extents, Vector3& nearest) const;

private:
    void RebuildCrowd(int capacity, float largestRadius);
    void ConfigureAvoidance();

    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    std::unique_ptr<dtCrowd> crowd_;
    std::unique_ptr<dtQueryFilter> filter_;
    int crowdCapacity_ = 0;
    float crowdRadius_ = 0;
    bool isStale_ = true;
    std::uint64_t round_ = 1;
};
