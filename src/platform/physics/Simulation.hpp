#pragma once

#include "platform/core/Math.hpp"

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class Collider;
class RigidBody;
struct RayEntry;
struct RaycastHit;

/// The run's rigid-body simulation: every enabled collider and body mirrored into a world of solid shapes that moves
/// the bodies, finds what touches the triggers, and sweeps boxes. `PhysicsWorld` makes it the first time that something
/// needs it, so a scene of plain colliders never pays for it. Only `platform/physics` uses it.
class Simulation final {
public:
    Simulation(const std::vector<Collider*>& colliders, const std::vector<RigidBody*>& bodies);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Which body each collider moves with is worked out again before the next step or query.
    void Regroup();
    /// Which layers meet is read again before the next step or query.
    void Refilter();

    /// Brings the world up to date with the scene, advances it, and puts the bodies where it moved them.
    void Step(float seconds);
    /// The pairs of colliders, one of them a trigger, that touched in the last step.
    const std::vector<std::pair<Collider*, Collider*>>& TriggerContacts() const;

    // Queries about the world as the scene stands now, on the layers of a mask; each takes a direction of unit length.

    /// The nearest collider that the ray enters, but none that it starts inside.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask);
    /// Fills as much of the buffer as it can with the colliders that touch the ball, in the order of their enabling.
    int OverlapSphere(Vector3 position, float radius, std::span<Collider*> buffer, int layerMask);
    /// The nearest collider that a box meets when it moves along a direction, but none that it touches where it starts.
    std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                                      float maxDistance, int layerMask);

    // Tests of one collider as it stands now, whether or not it is in the world.

    /// Where the ray enters it; a ray that starts inside misses it.
    std::optional<RayEntry> Intersect(const Collider& collider, const Ray& ray);
    bool Touch(const Collider& a, const Collider& b);
    bool TouchesSphere(const Collider& collider, Vector3 position, float radius);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
