#pragma once

#include "platform/navigation/NavMesh.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <limits>

struct dtCrowdAgent;
struct dtCrowdAgentParams;

/// Walks its object over the navigation mesh to a destination, around the static geometry and out of the way of the
/// other agents, easing off so as to come to rest within `stoppingDistance` of it. Agents move at the beginning of each
/// frame, so what the frame's steps ask for shows from the next one. The agent stands on the mesh; its object stands
/// `baseOffset` above it.
///
///     auto& agent = gardener.Add<NavMeshAgent>();
///     agent.speed = 3;
///     agent.stoppingDistance = 0.5f;
///     agent.SetDestination(tap);
///     ... while (agent.PathPending() || agent.RemainingDistance() > agent.stoppingDistance) co_await NextFrame();
class NavMeshAgent : public Component {
public:
    /// For an agent that may change its speed at once.
    static constexpr float kUnlimitedAcceleration = std::numeric_limits<float>::max();

    float radius = 0.5f;
    float height = 2;
    float baseOffset = 0;
    /// Units a second.
    float speed = 3.5f;
    /// Units a second per second, up to `kUnlimitedAcceleration`; speeding up and braking alike.
    float acceleration = 8;
    /// Degrees a second, when it turns its object to face the way it goes.
    float angularSpeed = 120;
    float stoppingDistance = 0;
    /// An agent leaves it to those with a higher number to get out of its way, and shares the avoiding with its equals.
    int avoidancePriority = 50;
    /// Brakes to a halt and stays there, keeping its path, until this is false again.
    bool isStopped = false;

    /// Whether its object follows it. Off, the agent goes on walking and its object stays where it is, for another
    /// component to move by `NextPosition` (which that one may set in turn); switching it on brings the object there.
    bool UpdatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool updatePosition);
    /// Whether its object turns to face the way it walks, at `angularSpeed`.
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool updateRotation) { updateRotation_ = updateRotation; }

    /// Sets off for the point of the mesh nearest to `target`, and says whether there is one (see
    /// `NavMesh::kSearchExtents`). The way there is found before the agent next moves; meanwhile `PathPending` is true,
    /// and `RemainingDistance` is already that of the new way. Asked again for where it is going, or resting, it
    /// carries on as it was.
    bool SetDestination(Vector3 target);
    /// Where it is going, or was going last; its own place when it has never had a destination.
    Vector3 Destination() const { return destination_; }
    /// Forgets the destination, and brakes.
    void ResetPath();
    bool HasPath() const { return phase_ != Phase::Idle; }
    bool PathPending() const;
    NavMeshPathStatus PathStatus() const;
    /// Along the whole way that is left to the destination, or to the end of a partial path; 0 with no path.
    float RemainingDistance() const;

    /// The next corner that it heads for: the destination itself on the last leg, its own place with no path.
    Vector3 SteeringTarget() const;
    /// Where the agent stands on the mesh, which is also where its object is while `UpdatePosition` holds. Setting it
    /// moves the agent there over the mesh, as far as the mesh lets it.
    Vector3 NextPosition() const;
    void SetNextPosition(Vector3 position);
    Vector3 Velocity() const;
    /// Moves by an offset over the mesh, sliding along its edges, and keeps its path.
    void Move(Vector3 offset);
    /// Jumps to the point of the mesh nearest to `position`, and forgets its destination. False, and nothing moves,
    /// when there is none.
    bool Warp(Vector3 position);
    /// False for an agent that was put too far from the mesh, or that is disabled.
    bool IsOnNavMesh() const;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class NavigationWorld;

    enum class Phase : std::uint8_t {
        Idle,
        /// Following its path.
        Walking,
        /// On the straight last stretch, which it covers itself so as to stop exactly.
        Arriving,
        /// At rest at the destination.
        Arrived,
    };

    // The world's calls around each step of the crowd.
    void Join();
    void JoinAt(Vector3 feet);
    /// For a crowd that is about to go: keeps what it needs of it, such as how far it has left to walk.
    void ForgetCrowd();
    void Leave();
    void PrepareStep(float deltaTime);
    void NoteNeighbours();
    void FinishStep(float deltaTime);

    dtCrowdAgentParams CrowdParameters(bool avoidsOthers);
    bool IsGoingTo(Vector3 point) const;
    void RequestPath();
    float MeasureRemainingDistance() const;
    /// Brakes in time to stop at the end, and walks the last stretch itself. Gives the fastest that the crowd may walk
    /// it in this step.
    float ApproachTheEnd(float deltaTime);
    bool SeesTheEndNearby() const;
    void WalkTheLastStretch(float distanceToStop, float deltaTime);
    float SpeedAllowedFor(float distanceToStop, float deltaTime) const;
    bool HasPassedTheEnd() const;
    void Arrive();
    void PlaceObject();
    void TurnObject(float deltaTime);
    void AdoptMovedObject();

    int crowdIndex_ = -1;
    Phase phase_ = Phase::Idle;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isPartial_ = false;
    /// Whether every agent near it is less important, as the crowd last saw them.
    bool holdsItsCourse_ = false;
    Vector3 destination_;
    /// The length of the new way, worked out when a destination is set, until the crowd has the way itself.
    float plannedDistance_ = 0;
    /// Kept for the rest of the round in which it was measured.
    mutable float remainingDistance_ = 0;
    mutable std::uint64_t remainingMeasuredIn_ = 0;
    /// The end of its way, which it walks to by itself from within a few radii.
    Vector3 lastStretchEnd_;
    Vector3 lastStretchHeading_;
    /// Where it last put its object, to tell when something else has moved it.
    Vector3 placedAt_;
};
