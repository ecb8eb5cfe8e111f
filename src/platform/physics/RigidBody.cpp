/*
 * Collects what is asked of a body between fixed steps; the simulation takes it over at the next
 * step, then clears it.
 */
#include "platform/physics/RigidBody.hpp"

#include "platform/core/Services.hpp"
#include "platform/physics/PhysicsWorld.hpp"

void RigidBody::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    // Tells a requested velocity from the one that the simulation writes back after each step.
    isVelocitySet_ = true;
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    isAngularVelocitySet_ = true;
    WakeUp();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // Mass 2 and force 4 add an acceleration of 2; without a positive mass, nothing is
            // added.
            acceleration_ += mass > 0 ? force / mass : Vector3(0);
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocityChange_ += mass > 0 ? force / mass : Vector3(0);
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
    WakeUp();
}

void RigidBody::WakeUp() {
    isWakingUp_ = true;
    isSleeping_ = false;
}

void RigidBody::HandleEnabled() {
    Services::Get<PhysicsWorld>().Enable(*this);
}

void RigidBody::HandleDisabled() {
    Services::Get<PhysicsWorld>().Disable(*this);
}
