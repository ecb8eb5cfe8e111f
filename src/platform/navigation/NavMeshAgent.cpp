#include "platform/navigation/NavMeshAgent.hpp"

#include "platform/core/Services.hpp"
#include "platform/navigation/NavigationWorld.hpp"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace {

NavigationWorld& World() {
    return Services::Get<NavigationWorld>();
}

/// Nearer than this to where it should stop, an agent is there.
constexpr float kArrivalTolerance = 1e-3f;
/// Within this many radii of the end of its path, an agent covers the last stretch itself: the crowd would slow it
/// down ever more as it comes near, and never quite get it there.
constexpr float kLastStretchRadii = 2;
/// How far around it an agent looks out for others, and along its path for shortcuts, in radii.
constexpr float kCollisionQueryRadii = 12;
constexpr float kPathOptimizationRadii = 30;
/// The most corners that a remaining distance is measured along: a longer way counts only as far as them.
constexpr int kMaxCorners = 256;
/// Slower than this, an agent is not going anywhere that it should face.
constexpr float kSlowestTurningSpeed = 1e-3f;

Vector3 ToVector(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

float HorizontalDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

/// The part of `offset` along the ground.
Vector3 Level(Vector3 offset) {
    return {offset.x, 0, offset.z};
}

}  // namespace

void NavMeshAgent::HandleEnabled() {
    World().agents.push_back(this);
    phase_ = Phase::Idle;
    destination_ = Object().Position() - Vector3(0, baseOffset, 0);
    placedAt_ = Object().Position();
}

void NavMeshAgent::HandleDisabled() {
    Leave();
    std::erase(World().agents, this);
    phase_ = Phase::Idle;
}

void NavMeshAgent::Join() {
    JoinAt(Object().Position() - Vector3(0, baseOffset, 0));
}

void NavMeshAgent::JoinAt(Vector3 feet) {
    NavigationWorld& world = World();
    if (crowdIndex_ >= 0) {
        return;
    }
    Vector3 nearest;
    if (world.FindNearest(feet, NavMesh::kSearchExtents, nearest)) {
        feet = nearest;
    }
    const dtCrowdAgentParams params = CrowdParameters(true);
    crowdIndex_ = world.Crowd()->addAgent(&feet.x, &params);
    placedAt_ = Object().Position();
    remainingMeasuredIn_ = 0;
    // Back in a new crowd, it sets off again for where it was going, and so does one that was left short of it: the
    // new mesh may reach further.
    const bool isShort = phase_ == Phase::Arrived && isPartial_;
    if (crowdIndex_ >= 0 && (phase_ == Phase::Walking || phase_ == Phase::Arriving || isShort)) {
        RequestPath();
    }
}

dtCrowdAgentParams NavMeshAgent::CrowdParameters(bool avoidsOthers) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = std::max(acceleration, 0.0f);
    params.maxSpeed = std::max(speed, 0.0f);
    params.collisionQueryRange = radius * kCollisionQueryRadii;
    params.pathOptimizationRange = radius * kPathOptimizationRadii;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoidsOthers) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    params.userData = this;
    return params;
}

void NavMeshAgent::ForgetCrowd() {
    if (crowdIndex_ >= 0) {
        remainingDistance_ = RemainingDistance();
    }
    crowdIndex_ = -1;
}

void NavMeshAgent::Leave() {
    NavigationWorld& world = World();
    if (crowdIndex_ >= 0 && world.Crowd()) {
        world.Crowd()->removeAgent(crowdIndex_);
    }
    crowdIndex_ = -1;
}

bool NavMeshAgent::IsOnNavMesh() const {
    dtCrowd* crowd = World().Prepare() && crowdIndex_ >= 0 ? World().Crowd() : nullptr;
    return crowd && crowd->getAgent(crowdIndex_)->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavigationWorld& world = World();
    Vector3 nearest;
    if (!IsOnNavMesh() || !world.FindNearest(target, NavMesh::kSearchExtents, nearest)) {
        return false;
    }
    if (nearest != destination_ || !IsGoingTo(nearest)) {
        destination_ = nearest;
        RequestPath();
    }
    return phase_ != Phase::Idle;
}

bool NavMeshAgent::IsGoingTo(Vector3 point) const {
    // Asked for the same place every frame, it neither looks for its way again nor sets off from where it has stopped.
    switch (phase_) {
        case Phase::Idle:
            return false;
        case Phase::Walking:
        case Phase::Arriving:
            return true;
        case Phase::Arrived:
            return HorizontalDistance(NextPosition() - Vector3(0, baseOffset, 0), point) <=
                   std::max(stoppingDistance, 0.0f) + kArrivalTolerance;
    }
    return false;
}

void NavMeshAgent::RequestPath() {
    NavigationWorld& world = World();
    Vector3 target;
    const dtPolyRef polygon = world.FindNearest(destination_, NavMesh::kSearchExtents, target);
    if (!polygon || !world.Crowd()->requestMoveTarget(crowdIndex_, polygon, &target.x)) {
        phase_ = Phase::Idle;
        return;
    }
    phase_ = Phase::Walking;
    const Vector3 feet = ToVector(world.Crowd()->getAgent(crowdIndex_)->npos);
    plannedDistance_ = world.FindPath(feet, target).Length();
}

void NavMeshAgent::ResetPath() {
    if (World().Prepare() && crowdIndex_ >= 0) {
        World().Crowd()->resetMoveTarget(crowdIndex_);
    }
    phase_ = Phase::Idle;
}

bool NavMeshAgent::PathPending() const {
    if (phase_ != Phase::Walking || crowdIndex_ < 0 || !World().Crowd()) {
        return false;
    }
    const unsigned char state = World().Crowd()->getAgent(crowdIndex_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    if (phase_ == Phase::Idle) {
        return NavMeshPathStatus::Invalid;
    }
    return isPartial_ ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

float NavMeshAgent::RemainingDistance() const {
    switch (phase_) {
        case Phase::Idle:
            return 0;
        case Phase::Arrived:
            return remainingDistance_;
        case Phase::Walking:
        case Phase::Arriving:
            break;
    }
    if (PathPending()) {
        return plannedDistance_;
    }
    if (crowdIndex_ < 0) {
        // Out of the crowd, it stands where it was when it left.
        return remainingDistance_;
    }
    if (remainingMeasuredIn_ != World().Round()) {
        remainingDistance_ = MeasureRemainingDistance();
        remainingMeasuredIn_ = World().Round();
    }
    return remainingDistance_;
}

float NavMeshAgent::MeasureRemainingDistance() const {
    NavigationWorld& world = World();
    const dtCrowdAgent& agent = *world.Crowd()->getAgent(crowdIndex_);
    if (phase_ == Phase::Arriving) {
        // The crowd forgets the way of an agent that it is told the velocity of, and moves it level: so is the last
        // stretch measured.
        return HorizontalDistance(ToVector(agent.npos), lastStretchEnd_);
    }
    const dtPathCorridor& corridor = agent.corridor;
    if (corridor.getPathCount() == 0) {
        return glm::distance(ToVector(agent.npos), ToVector(corridor.getTarget()));
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    world.Query()->findStraightPath(agent.npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                    corners, nullptr, nullptr, &cornerCount, kMaxCorners);
    float distance = 0;
    for (int i = 1; i < cornerCount; ++i) {
        distance += glm::distance(ToVector(&corners[(i - 1) * 3]), ToVector(&corners[i * 3]));
    }
    return distance;
}

Vector3 NavMeshAgent::SteeringTarget() const {
    if (!World().Prepare() || crowdIndex_ < 0) {
        return destination_;
    }
    const dtCrowdAgent& agent = *World().Crowd()->getAgent(crowdIndex_);
    if (phase_ == Phase::Arriving) {
        return lastStretchEnd_;
    }
    // While a new way is being found, it keeps to the old one; before its first, it heads nowhere.
    if (phase_ == Phase::Walking && agent.ncorners > 0) {
        return ToVector(agent.cornerVerts);
    }
    return ToVector(agent.npos);
}

Vector3 NavMeshAgent::NextPosition() const {
    if (!World().Prepare() || crowdIndex_ < 0) {
        return Object().Position();
    }
    return ToVector(World().Crowd()->getAgent(crowdIndex_)->npos) + Vector3(0, baseOffset, 0);
}

void NavMeshAgent::SetNextPosition(Vector3 position) {
    NavigationWorld& world = World();
    if (!IsOnNavMesh()) {
        return;
    }
    dtCrowdAgent& agent = *world.Crowd()->getEditableAgent(crowdIndex_);
    const Vector3 feet = position - Vector3(0, baseOffset, 0);
    agent.corridor.movePosition(&feet.x, world.Query(), &world.Filter());
    dtVcopy(agent.npos, agent.corridor.getPos());
    remainingMeasuredIn_ = 0;
}

Vector3 NavMeshAgent::Velocity() const {
    if (!World().Prepare() || crowdIndex_ < 0) {
        return Vector3(0);
    }
    return ToVector(World().Crowd()->getAgent(crowdIndex_)->vel);
}

void NavMeshAgent::Move(Vector3 offset) {
    SetNextPosition(NextPosition() + offset);
    PlaceObject();
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavigationWorld& world = World();
    Vector3 nearest;
    if (!world.Prepare() || crowdIndex_ < 0 ||
        !world.FindNearest(position - Vector3(0, baseOffset, 0), NavMesh::kSearchExtents, nearest)) {
        return false;
    }
    Leave();
    phase_ = Phase::Idle;
    destination_ = nearest;
    JoinAt(nearest);
    PlaceObject();
    return true;
}

void NavMeshAgent::SetUpdatePosition(bool updatePosition) {
    if (std::exchange(updatePosition_, updatePosition) != updatePosition && updatePosition) {
        PlaceObject();
    }
}

float NavMeshAgent::SpeedAllowedFor(float distanceToStop, float deltaTime) const {
    const float distance = std::max(distanceToStop, 0.0f);
    const float deceleration = std::max(acceleration, 0.0f);
    // Never beyond the stop within this frame.
    float allowed = std::min(std::max(speed, 0.0f), distance / deltaTime);
    // Slow enough to brake in time, a frame's worth of speed at a time: covering v, v - a t, v - 2 a t, ... for a frame
    // each, it stops within v² / 2a + v t / 2. An agent that can stop within a frame needs no braking.
    const float frameOfBraking = deceleration * deltaTime;
    if (frameOfBraking < allowed) {
        const float half = frameOfBraking / 2;
        allowed = std::min(allowed, std::sqrt(half * half + 2 * deceleration * distance) - half);
    }
    return allowed;
}

void NavMeshAgent::PrepareStep(float deltaTime) {
    dtCrowd& crowd = *World().Crowd();
    if (crowdIndex_ < 0 || crowd.getAgent(crowdIndex_)->state != DT_CROWDAGENT_STATE_WALKING) {
        return;
    }
    AdoptMovedObject();
    // Detour's avoidance is mutual. One that only has less important agents about leaves all the avoiding to them.
    dtCrowdAgentParams params = CrowdParameters(!holdsItsCourse_);
    if ((phase_ == Phase::Walking && !PathPending()) || phase_ == Phase::Arriving) {
        params.maxSpeed = ApproachTheEnd(deltaTime);
    }
    if (isStopped) {
        params.maxSpeed = 0;
    }
    crowd.updateAgentParameters(crowdIndex_, &params);
}

float NavMeshAgent::ApproachTheEnd(float deltaTime) {
    const float fullSpeed = std::max(speed, 0.0f);
    const float toStop = RemainingDistance() - std::max(stoppingDistance, 0.0f);
    if (toStop <= kArrivalTolerance || HasPassedTheEnd()) {
        Arrive();
        return fullSpeed;
    }
    if (phase_ == Phase::Arriving && RemainingDistance() > radius * kLastStretchRadii * 2) {
        // Pushed far off the last stretch by others: find the way again.
        RequestPath();
        return fullSpeed;
    }
    if (phase_ == Phase::Arriving || SeesTheEndNearby()) {
        WalkTheLastStretch(toStop, deltaTime);
        return fullSpeed;
    }
    return SpeedAllowedFor(toStop, deltaTime);
}

bool NavMeshAgent::SeesTheEndNearby() const {
    const dtCrowdAgent& agent = *World().Crowd()->getAgent(crowdIndex_);
    const bool seesTheEnd = agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END);
    return seesTheEnd && RemainingDistance() <= radius * kLastStretchRadii;
}

void NavMeshAgent::WalkTheLastStretch(float distanceToStop, float deltaTime) {
    dtCrowd& crowd = *World().Crowd();
    const dtCrowdAgent& agent = *crowd.getAgent(crowdIndex_);
    const Vector3 feet = ToVector(agent.npos);
    if (phase_ == Phase::Walking) {
        lastStretchEnd_ = ToVector(agent.corridor.getTarget());
        lastStretchHeading_ = Level(lastStretchEnd_ - feet);
        phase_ = Phase::Arriving;
    }
    const Vector3 way = Level(lastStretchEnd_ - feet);
    const float allowed = isStopped ? 0 : SpeedAllowedFor(distanceToStop, deltaTime);
    const Vector3 velocity = glm::length(way) > 0 ? way * (allowed / glm::length(way)) : Vector3(0);
    crowd.requestMoveVelocity(crowdIndex_, &velocity.x);
}

bool NavMeshAgent::HasPassedTheEnd() const {
    // Braking no harder than its acceleration allows can carry it a hair beyond the end, from where it would turn back.
    const Vector3 feet = ToVector(World().Crowd()->getAgent(crowdIndex_)->npos);
    return phase_ == Phase::Arriving && glm::dot(lastStretchEnd_ - feet, lastStretchHeading_) <= 0;
}

void NavMeshAgent::NoteNeighbours() {
    holdsItsCourse_ = false;
    if (crowdIndex_ < 0) {
        return;
    }
    dtCrowd& crowd = *World().Crowd();
    const dtCrowdAgent& agent = *crowd.getAgent(crowdIndex_);
    // The crowd finds the neighbours of walking agents only, and names them by their places in the crowd itself,
    // which leave gaps where others have left.
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) {
        return;
    }
    for (int i = 0; i < agent.nneis; ++i) {
        const dtCrowdAgent* other = crowd.getAgent(agent.neis[i].idx);
        if (!other || !other->active) {
            continue;
        }
        const auto* neighbour = static_cast<const NavMeshAgent*>(other->params.userData);
        if (neighbour->avoidancePriority <= avoidancePriority) {
            return;
        }
    }
    holdsItsCourse_ = agent.nneis > 0;
}

void NavMeshAgent::FinishStep(float deltaTime) {
    if (crowdIndex_ < 0) {
        return;
    }
    const dtCrowdAgent& agent = *World().Crowd()->getAgent(crowdIndex_);
    if (phase_ == Phase::Walking && agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        phase_ = Phase::Idle;
    } else if (phase_ == Phase::Walking && agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        isPartial_ = agent.partial || agent.corridor.getLastPoly() != agent.targetRef;
    }
    PlaceObject();
    TurnObject(deltaTime);
}

void NavMeshAgent::Arrive() {
    remainingDistance_ = std::clamp(MeasureRemainingDistance(), 0.0f, std::max(stoppingDistance, 0.0f));
    dtCrowd& crowd = *World().Crowd();
    crowd.resetMoveTarget(crowdIndex_);
    dtCrowdAgent& agent = *crowd.getEditableAgent(crowdIndex_);
    dtVset(agent.vel, 0, 0, 0);
    dtVset(agent.nvel, 0, 0, 0);
    phase_ = Phase::Arrived;
}

void NavMeshAgent::PlaceObject() {
    if (!updatePosition_ || crowdIndex_ < 0) {
        return;
    }
    const Vector3 position = NextPosition();
    if (position != Object().Position()) {
        Object().SetPosition(position);
    }
    placedAt_ = Object().Position();
}

void NavMeshAgent::AdoptMovedObject() {
    if (updatePosition_ && Object().Position() != placedAt_) {
        SetNextPosition(Object().Position());
        placedAt_ = Object().Position();
    }
}

void NavMeshAgent::TurnObject(float deltaTime) {
    const Vector3 heading = Level(Velocity());
    if (!updateRotation_ || glm::length(heading) < kSlowestTurningSpeed) {
        return;
    }
    const Quaternion rotation = Object().Rotation();
    const Quaternion turned =
        Math::RotateTowards(rotation, Math::LookRotation(heading), std::max(angularSpeed, 0.0f) * deltaTime);
    if (turned != rotation) {
        Object().SetRotation(turned);
    }
}
