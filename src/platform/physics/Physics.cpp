/*
 * Answers queries from the lists in `PhysicsWorld`, or hands them to its simulation while there is
 * one. Flat queries use their own list either way, and a box cast with a direction creates the
 * simulation if need be. The settings at the end live in the same world, so a change reaches the
 * bodies only when the simulation next reads it.
 */
#include "platform/physics/Physics.hpp"

#include "platform/core/Services.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Simulation.hpp"

namespace Physics {
namespace {

PhysicsWorld& World() {
    return Services::Get<PhysicsWorld>();
}

// Unsigned, so that the shift brings in zeros even for `kAllLayers`. Mask 5 holds layers 0 and 2:
// 5 >> 2 is 1, whose lowest bit is set.
bool IsOn(int layerMask, const Component& collider) {
    return (static_cast<unsigned>(layerMask) >> collider.Object().Layer() & 1) != 0;
}

template <class Shape, class Test>
int Fill(std::span<Shape*> buffer, const std::vector<Shape*>& colliders, int layerMask, Test overlaps) {
    std::size_t count = 0;
    for (Shape* collider : colliders) {
        // The room left is checked first, so a full or empty buffer costs no more shape tests.
        if (count < buffer.size() && IsOn(layerMask, *collider) && overlaps(*collider)) {
            buffer[count++] = collider;
        }
    }
    return static_cast<int>(count);
}

}  // namespace

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, int layerMask) {
    // With unit length, distances along the ray are in world units and compare directly with
    // `maxDistance`.
    ray.direction = Math::Normalized(ray.direction);
    if (ray.direction == Vector3(0)) {
        return std::nullopt;
    }
    if (Simulation* simulation = World().FindSimulation()) {
        return simulation->Raycast(ray, maxDistance, layerMask);
    }
    std::optional<RaycastHit> nearest;
    for (Collider* collider : World().colliders) {
        const std::optional<RayEntry> entry = IsOn(layerMask, *collider) ? collider->Intersect(ray) : std::nullopt;
        // Strictly nearer, so of two equal hits the collider enabled first stays.
        if (entry && entry->distance <= maxDistance && (!nearest || entry->distance < nearest->distance)) {
            nearest = RaycastHit{collider, ray.PointAt(entry->distance), entry->distance, entry->normal};
        }
    }
    return nearest;
}

std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                                  float maxDistance, int layerMask) {
    direction = Math::Normalized(direction);
    if (direction == Vector3(0)) {
        return std::nullopt;
    }
    return World().GetSimulation().BoxCast(center, glm::abs(halfExtents), direction, glm::normalize(orientation),
                                           maxDistance, layerMask);
}

bool CheckSphere(Vector3 position, float radius, int layerMask) {
    // One slot is enough to learn whether there is anything; only the count is read.
    Collider* first[1];
    return OverlapSphere(position, radius, first, layerMask) > 0;
}

std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask) {
    // Room for every enabled collider, as each is reported at most once; the count then trims the
    // list.
    std::vector<Collider*> found(World().colliders.size());
    found.resize(OverlapSphere(position, radius, found, layerMask));
    return found;
}

std::vector<Collider2D*> OverlapCircle(Vector2 position, float radius, int layerMask) {
    std::vector<Collider2D*> found(World().flatColliders.size());
    found.resize(OverlapCircle(position, radius, found, layerMask));
    return found;
}

int OverlapSphere(Vector3 position, float radius, std::span<Collider*> buffer, int layerMask) {
    if (Simulation* simulation = World().FindSimulation()) {
        return simulation->OverlapSphere(position, radius, buffer, layerMask);
    }
    return Fill(buffer, World().colliders, layerMask,
                [&](const Collider& collider) { return collider.OverlapsSphere(position, radius); });
}

int OverlapCircle(Vector2 position, float radius, std::span<Collider2D*> buffer, int layerMask) {
    return Fill(buffer, World().flatColliders, layerMask,
                [&](const Collider2D& collider) { return collider.OverlapsCircle(position, radius); });
}

Vector3 Gravity() {
    return World().gravity;
}

void SetGravity(Vector3 gravity) {
    World().gravity = gravity;
}

bool LayersCollide(int layer, int otherLayer) {
    return (World().collisions.at(layer) >> otherLayer & 1) != 0;
}

void SetLayersCollide(int layer, int otherLayer, bool collide) {
    auto& collisions = World().collisions;
    // Written both ways to keep the table symmetric: for layers 3 and 5, entry 3 changes bit 5 and
    // entry 5 changes bit 3.
    for (const auto [one, other] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
        collisions.at(one) = collide ? collisions.at(one) | 1 << other : collisions.at(one) & ~(1 << other);
    }
    if (Simulation* simulation = World().FindSimulation()) {
        // Objects already in the simulation carry the masks they were added with, so they must be
        // added again; this only marks that for its next update.
        simulation->Refilter();
    }
}

}  // namespace Physics
