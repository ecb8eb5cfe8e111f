/*
 * Keeps the mover's stored values and the agent's in step: a setter stores through Movement first
 * and then writes to the agent, which does the walking. The agent is looked up on first use, so no
 * setter depends on the start having run. Turning to look at a point bypasses the agent and sets
 * the object's rotation.
 */
#include "kit/movement/PositionalMovement_NavMesh.hpp"

#include "kit/movement/Turning.hpp"
#include "platform/core/Random.hpp"
#include "platform/navigation/NavMeshAgent.hpp"

namespace DrelkAssets::Navigation {

NavMeshAgent& PositionalMovement_NavMesh::Agent() const {
    if (!_navMeshAgent) {
        _navMeshAgent = Object().Get<NavMeshAgent>();
    }
    return *_navMeshAgent;
}

void PositionalMovement_NavMesh::HandleStarted() {
    // The top of the range is drawn too.
    Agent().avoidancePriority = Random::Range(avoidancePriorityRange.x, avoidancePriorityRange.y + 1);
    // Values filled in as fields have not passed through the setters, so they are sent to the
    // agent here; this raises both speed events too.
    SetLinearSpeed(LinearSpeed());
    SetAngularSpeed(AngularSpeed());
    SetCanMove(CanMove());
}

void PositionalMovement_NavMesh::SetLinearSpeed(float speed) {
    Movement::SetLinearSpeed(speed);
    PushSpeed();
}

void PositionalMovement_NavMesh::SetLinearSpeedRatio(float ratio) {
    Movement::SetLinearSpeedRatio(ratio);
    PushSpeed();
}

void PositionalMovement_NavMesh::PushSpeed() {
    Agent().speed = FinalLinearSpeed();
    SetAcceleration();
}

void PositionalMovement_NavMesh::SetAcceleration() {
    // A speed of 4 gives 16. Squaring a speed of 0 would leave the agent nothing to brake with.
    Agent().acceleration = LinearSpeed() == 0 || LinearSpeedRatio() == 0 ? NavMeshAgent::kUnlimitedAcceleration
                                                                         : LinearSpeed() * LinearSpeed();
}

void PositionalMovement_NavMesh::SetAngularSpeed(float speed) {
    Movement::SetAngularSpeed(speed);
    Agent().angularSpeed = speed;
}

void PositionalMovement_NavMesh::SetCanMove(bool canMove) {
    Movement::SetCanMove(canMove);
    Agent().isStopped = !canMove;
}

bool PositionalMovement_NavMesh::IsMoving() const {
    const NavMeshAgent& agent = Agent();
    // A pending path counts as moving even while the mover may not move, as it stands outside the
    // brackets.
    return (CanMove() && agent.IsActiveAndEnabled() && agent.RemainingDistance() > agent.stoppingDistance) ||
           agent.PathPending();
}

void PositionalMovement_NavMesh::TeleportToPosition(Vector3 position) {
    Agent().Warp(position);
}

void PositionalMovement_NavMesh::LookAt(Vector3 position) {
    Object().SetRotation(FacingAlong(position - Object().Position(), Object().Rotation()));
}

void PositionalMovement_NavMesh::GradualLookAt(Vector3 position) {
    Object().SetRotation(
        TurnTowards(Object().Rotation(), position - Object().Position(), AngularSpeed() * Time::Delta()));
}

Vector3 PositionalMovement_NavMesh::Destination() const {
    return Agent().Destination();
}

void PositionalMovement_NavMesh::SetDestination(Vector3 destination) {
    const Vector3 offset = destination - Agent().Destination();
    // Squared lengths are compared, so 0.05 means about 0.22 units; a nearer destination is
    // dropped and the agent keeps its old one.
    if (glm::dot(offset, offset) > kSameDestinationSquared) {
        Agent().SetDestination(destination);
    }
}

}  // namespace DrelkAssets::Navigation
