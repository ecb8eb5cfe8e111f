#pragma once

#include "platform/physics/Collider.hpp"

struct SimulatedBody;

/// How a push is measured: a force in newtons or an acceleration, each spread over one fixed step; or an impulse or a
/// change of velocity, all at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object as one solid thing, shaped by the solid boxes, spheres and capsules on and below it, under gravity,
/// forces and collisions. The run's simulation advances it after each fixed step and then sets its object's position
/// and rotation; setting them in between teleports it. Angles are in radians here, as in any velocity. Its solid
/// colliders bump, and are found by queries, on the layer of its own object.
///
///     auto& ball = root.Add<RigidBody>();
///     ball.mass = 2;
///     root.Add<SphereCollider>().radius = 0.3f;
///     ball.AddForce({0, 0, 4}, ForceMode::VelocityChange);
class RigidBody final : public PhysicsBody {
public:
    float mass = 1;
    /// The share of its speed and of its spin that it loses each second, from 0 to 1.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// A kinematic body moves only where it is put or sent (`MovePosition`), but pushes the others on its way.
    bool isKinematic = false;
    /// Collisions never turn it; only its object's rotation does, or `MoveRotation`.
    bool freezeRotation = false;

    Vector3 Position() const { return Object().Position(); }
    void SetPosition(Vector3 position) { Object().SetPosition(position); }
    Quaternion Rotation() const { return Object().Rotation(); }
    void SetRotation(Quaternion rotation) { Object().SetRotation(rotation); }

    /// In units a second.
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);
    /// About each axis, in radians a second.
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 velocity);

    /// Pushes it through its centre in the next fixed step. Pushes add up.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Sends it there in the next fixed step. A kinematic body travels, and pushes what lies in its way; any other
    /// is put there.
    void MovePosition(Vector3 position) { targetPosition_ = position; }
    void MoveRotation(Quaternion rotation) { targetRotation_ = rotation; }

    /// A body that has lain still for a while is left out of the simulation until something touches, pushes or moves
    /// it.
    bool IsSleeping() const { return isSleeping_; }
    void WakeUp();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class Simulation;

    SimulatedBody* simulated_ = nullptr;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool isVelocitySet_ = false;
    bool isAngularVelocitySet_ = false;
    bool isWakingUp_ = false;
    bool isSleeping_ = false;
    /// Gathered until the next fixed step, as a change of velocity within it and an acceleration across it.
    Vector3 velocityChange_;
    Vector3 acceleration_;
    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
};
