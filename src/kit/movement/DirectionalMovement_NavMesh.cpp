/*
 * Nudges the agent along the stored direction each frame and turns the object that way. The
 * setters for speed, turning and leave to move give the value to the base class and copy it to the
 * agent, so the two agree. Agent() looks the agent up when first needed, so they do not depend on
 * an earlier setup step.
 */
#include "kit/movement/DirectionalMovement_NavMesh.hpp"

#include "kit/movement/Turning.hpp"
#include "platform/navigation/NavMeshAgent.hpp"

namespace DrelkAssets::Navigation {

NavMeshAgent& DirectionalMovement_NavMesh::Agent() const {
    if (!_navMeshAgent) {
        _navMeshAgent = Object().Get<NavMeshAgent>();
    }
    return *_navMeshAgent;
}

void DirectionalMovement_NavMesh::SetLinearSpeed(float speed) {
    Movement::SetLinearSpeed(speed);
    Agent().speed = speed;
    // A speed of 4 gives an acceleration of 16, which reaches full speed in a quarter of a second.
    Agent().acceleration = speed * speed;
}

void DirectionalMovement_NavMesh::SetAngularSpeed(float speed) {
    Movement::SetAngularSpeed(speed);
    Agent().angularSpeed = speed;
}

void DirectionalMovement_NavMesh::SetCanMove(bool canMove) {
    Movement::SetCanMove(canMove);
    Agent().isStopped = !canMove;
}

bool DirectionalMovement_NavMesh::IsMoving() const {
    // With no direction set, HandleFrame neither moves nor turns the object, which keeps its last
    // facing.
    return CanMove() && movementDirection_ != Vector3(0, 0, 0);
}

void DirectionalMovement_NavMesh::TeleportToPosition(Vector3 position) {
    Agent().Warp(position);
}

void DirectionalMovement_NavMesh::LookAt(Vector3 position) {
    Object().SetRotation(FacingAlong(position - Object().Position(), Object().Rotation()));
}

void DirectionalMovement_NavMesh::GradualLookAt(Vector3 position) {
    Object().SetRotation(
        TurnTowards(Object().Rotation(), position - Object().Position(), AngularSpeed() * Time::Delta()));
}

void DirectionalMovement_NavMesh::HandleFrame() {
    if (!IsMoving()) {
        return;
    }
    // The direction is not normalised here, so one of length 0.5 halves the distance covered.
    Agent().Move(movementDirection_ * (LinearSpeed() * LinearSpeedRatio() * Time::Delta()));
    Object().SetRotation(TurnTowards(Object().Rotation(), movementDirection_, AngularSpeed() * Time::Delta()));
}

}  // namespace DrelkAssets::Navigation
