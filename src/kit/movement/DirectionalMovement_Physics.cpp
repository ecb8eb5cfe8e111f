/*
 * Drives a rigid body by its velocity, once a physics step. HandleFixedStep either stands still or
 * asks FindWay for a direction, which tries ways fanning out from the wanted one and tests each
 * with HasGroundAlong. The turn it needed comes back with the direction and slows the walk. The
 * object needs a body by the time HandleCreated runs, since the other methods work on it.
 */
#include "kit/movement/DirectionalMovement_Physics.hpp"

#include "kit/movement/Turning.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"

#include <cmath>

namespace DrelkAssets::Navigation {

void DirectionalMovement_Physics::HandleCreated() {
    rigidbody = Object().Find<RigidBody>();
}

bool DirectionalMovement_Physics::IsMoving() const {
    return CanMove() && movementDirection_ != Vector3(0, 0, 0);
}

void DirectionalMovement_Physics::TeleportToPosition(Vector3 position) {
    Object().SetPosition(position);
}

void DirectionalMovement_Physics::LookAt(Vector3 position) {
    rigidbody->SetRotation(FacingAlong(position - rigidbody->Position(), rigidbody->Rotation()));
}

void DirectionalMovement_Physics::GradualLookAt(Vector3 position) {
    rigidbody->SetRotation(
        TurnTowards(rigidbody->Rotation(), position - rigidbody->Position(), AngularSpeed() * Time::Delta()));
}

void DirectionalMovement_Physics::Stand() {
    const Vector3 velocity = rigidbody->Velocity();
    // The vertical speed is kept, so a walker told to stop in mid-air goes on falling.
    rigidbody->SetVelocity({0, velocity.y, 0});
    rigidbody->SetAngularVelocity({0, 0, 0});
}

bool DirectionalMovement_Physics::HasGroundAlong(Vector3 direction) const {
    const Vector3 felt = rigidbody->Position() + direction * radius;
    // The ray starts 1 above the point and runs 4 down, so ground up to 3 below the body's
    // position counts and a deeper drop is an edge.
    return Physics::Raycast({felt + Math::kUp * kProbeHeight, -Math::kUp}, kProbeLength, groundLayerMask).has_value();
}

DirectionalMovement_Physics::Way DirectionalMovement_Physics::FindWay() const {
    if (groundLayerMask == 0) {
        return {movementDirection_, 0, true};
    }
    // Straight on first, then ever wider turns, to the left and to the right by turns. A step of nothing would try
    // straight on for ever, so it tries that once.
    for (int turns = 0; static_cast<float>(turns) * stayOnGroundStep < stayOnGroundMaxAngle; ++turns) {
        const float degrees = static_cast<float>(turns) * stayOnGroundStep;
        // With a step of 30 and a largest angle of 90, the turns tried are 0, 30, -30, 60 and -60,
        // and the first over ground wins.
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 direction = Math::AngleAxis(side * degrees, Math::kUp) * movementDirection_;
            if (HasGroundAlong(direction)) {
                return {direction, degrees, true};
            }
            // A turn of 0 is the same to either side, so one ray is enough.
            if (turns == 0) {
                break;
            }
        }
        if (stayOnGroundStep <= 0) {
            break;
        }
    }
    // The direction is only a filler here: not being grounded sets the speed to 0.
    return {movementDirection_, 0, false};
}

void DirectionalMovement_Physics::HandleFixedStep() {
    if (!CanMove() || !IsMoving()) {
        Stand();
        return;
    }
    const Way way = FindWay();
    // The cosine keeps the part of the speed that still points the wanted way: a turn of 60
    // degrees halves it.
    const float speed = way.grounded ? LinearSpeed() * LinearSpeedRatio() * std::cos(glm::radians(way.deflection)) : 0;
    rigidbody->SetVelocity({way.direction.x * speed, rigidbody->Velocity().y, way.direction.z * speed});
    // It faces the way it was told, not the way it slides.
    rigidbody->SetRotation(TurnTowards(rigidbody->Rotation(), movementDirection_, AngularSpeed() * Time::RealDelta()));
}

}  // namespace DrelkAssets::Navigation
