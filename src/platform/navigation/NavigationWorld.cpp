/*
 * Moves the agents at the beginning of each frame and answers searches for points and paths on the
 * mesh. `Advance` has `Prepare` bake a stale mesh and find every agent room in the crowd, then
 * lets the agents set up their step, runs the crowd and has them take up the result. The mesh may
 * be missing, in which case searches find nothing and agents stay put.
 */
#include "platform/navigation/NavigationWorld.hpp"

#include "platform/core/Time.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"

#include <algorithm>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace {

/// Room for a large crowd from the first: making more room starts every agent again from rest.
constexpr int kFirstCrowdCapacity = 256;
// A way through more polygons than this is cut off, and then counts as partial.
constexpr int kMaxPathPolygons = 512;

}  // namespace

NavigationWorld::NavigationWorld() : filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(kWalkableFlag);
    Scenes::Loaded.Add(*this, [this] {
        if (isStale_) {
            Bake();
        }
    });
    Application::On(FramePhase::Begin).Add(*this, &NavigationWorld::Advance);
}

NavigationWorld::~NavigationWorld() = default;

// Gives 0 when there is no mesh or nothing within `extents`, which reach to either side of the
// point. `nearest` is then not set, so test the result first.
std::uint64_t NavigationWorld::FindNearest(Vector3 point, Vector3 extents, Vector3& nearest) const {
    dtPolyRef polygon = 0;
    if (!query_ || dtStatusFailed(query_->findNearestPoly(&point.x, &extents.x, filter_.get(), &polygon, &nearest.x))) {
        return 0;
    }
    return polygon;
}

NavMeshPath NavigationWorld::FindPath(Vector3 from, Vector3 to) const {
    NavMeshPath path;
    Vector3 start;
    Vector3 end;
    const dtPolyRef startPolygon = FindNearest(from, NavMesh::kSearchExtents, start);
    const dtPolyRef endPolygon = startPolygon ? FindNearest(to, NavMesh::kSearchExtents, end) : 0;
    if (!endPolygon) {
        return path;
    }
    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    const dtNavMeshQuery& query = *query_;
    if (dtStatusFailed(query.findPath(startPolygon, endPolygon, &start.x, &end.x, filter_.get(), polygons,
                                      &polygonCount, kMaxPathPolygons)) ||
        polygonCount == 0) {
        return path;
    }
    const bool isComplete = polygons[polygonCount - 1] == endPolygon;
    if (!isComplete) {
        // The way ends as near to the goal as the last polygon that it reaches comes.
        query.closestPointOnPoly(polygons[polygonCount - 1], &to.x, &end.x, nullptr);
    }
    std::vector<Vector3> corners(kMaxPathPolygons);
    int cornerCount = 0;
    query.findStraightPath(&start.x, &end.x, polygons, polygonCount, &corners[0].x, nullptr, nullptr, &cornerCount,
                           kMaxPathPolygons);
    corners.resize(cornerCount);
    path.corners = std::move(corners);
    path.status = isComplete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return path;
}

bool NavigationWorld::Prepare() {
    if (isStale_) {
        Bake();
    }
    if (!crowd_) {
        return false;
    }
    float largestRadius = crowdRadius_;
    int waiting = 0;
    for (const NavMeshAgent* agent : agents) {
        largestRadius = std::max(largestRadius, agent->radius);
        waiting += agent->crowdIndex_ < 0 ? 1 : 0;
    }
    const int present = static_cast<int>(agents.size()) - waiting;
    // Places at least double, so the 257th agent takes 256 to 512 and growing stays rare. A
    // crowd's largest radius is fixed when it is made, so a wider agent calls for a new one too.
    if (largestRadius > crowdRadius_ || present + waiting > crowdCapacity_) {
        RebuildCrowd(std::max(crowdCapacity_ * 2, present + waiting), largestRadius);
    } else if (waiting > 0) {
        for (NavMeshAgent* agent : agents) {
            // An agent that is still without a place is tried again at each step.
            if (agent->crowdIndex_ < 0) {
                agent->Join();
            }
        }
    }
    return true;
}

void NavigationWorld::RebuildCrowd(int capacity, float largestRadius) {
    for (NavMeshAgent* agent : agents) {
        agent->ForgetCrowd();
    }
    crowdCapacity_ = std::max(capacity, kFirstCrowdCapacity);
    crowdRadius_ = std::max(largestRadius, settings.agentRadius);
    crowd_ = std::make_unique<dtCrowd>();
    crowd_->init(crowdCapacity_, crowdRadius_, mesh_.get());
    // The crowd has filters of its own, which `filter_` does not reach.
    crowd_->getEditableFilter(0)->setIncludeFlags(kWalkableFlag);
    ConfigureAvoidance();
    for (NavMeshAgent* agent : agents) {
        agent->Join();
    }
}

void NavigationWorld::ConfigureAvoidance() {
    // Coarser than Detour's own sampling, which would spend more on each agent than a frame of a crowd can afford.
    dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
    // Seven directions on two rings and the centre make 15 samples, refined over three rounds: at
    // most 45 for an agent.
    params.velBias = 0.5f;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 3;
    crowd_->setObstacleAvoidanceParams(0, &params);
}

void NavigationWorld::Advance() {
    const float deltaTime = Time::Delta();
    if (agents.empty() || deltaTime <= 0 || !Prepare()) {
        return;
    }
    // The passes stay apart: all agents prepare before the crowd steps, and all note their
    // neighbours before the first one finishes. None of these calls may add or remove an agent, as
    // that would upset the loops over the list.
    for (NavMeshAgent* agent : agents) {
        agent->PrepareStep(deltaTime);
    }
    crowd_->update(deltaTime, nullptr);
    // Outdates the distances that agents measured in the round before.
    ++round_;
    for (NavMeshAgent* agent : agents) {
        agent->NoteNeighbours();
    }
    for (NavMeshAgent* agent : agents) {
        agent->FinishStep(deltaTime);
    }
}
