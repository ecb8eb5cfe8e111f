/*
 * Answers where rays enter colliders and whether colliders overlap, all in world space. Spheres
 * and boxes work it out here from their object's place, rotation and scale, while simulated
 * colliders hand the questions to the simulation. An overlap between different kinds is passed to
 * the other collider until one is reached that can answer it. Enabling and disabling register a
 * collider with the physics world.
 */
#include "platform/physics/Collider.hpp"

#include "platform/core/Services.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Simulation.hpp"

#include <limits>

namespace {

Simulation& TheSimulation() {
    return Services::Get<PhysicsWorld>().GetSimulation();
}

}  // namespace

void Collider::HandleEnabled() {
    Services::Get<PhysicsWorld>().Enable(*this);
}

void Collider::HandleDisabled() {
    Services::Get<PhysicsWorld>().Disable(*this);
}

void Collider::HandleParentChanged() {
    // Asks with FindSimulation, which may give null, and then there is nothing to regroup. A
    // collider that is not active needs no regrouping either.
    if (Simulation* simulation = Services::Get<PhysicsWorld>().FindSimulation(); simulation && IsActiveAndEnabled()) {
        simulation->Regroup();
    }
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, 1) becomes 1.
    return radius * std::max({scale.x, scale.y, scale.z});
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Vector3 offset = point - WorldCenter();
    // A point inside is its own closest point, so its distance is zero and OverlapsSphere passes
    // for a radius of zero or more.
    return glm::length(offset) <= WorldRadius() ? point : WorldCenter() + Math::Normalized(offset) * WorldRadius();
}

std::optional<RayEntry> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 toCenter = WorldCenter() - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // Needs a ray direction of length 1. For radius 1 and a centre 5 ahead and 0.6 aside, the
    // squared half chord is 1 - 0.36 = 0.64, so the ray enters at 5 - 0.8 = 4.2. A negative value
    // means that it passes by.
    const float halfChordSquared = WorldRadius() * WorldRadius() - (glm::dot(toCenter, toCenter) - along * along);
    if (halfChordSquared < 0) {
        return std::nullopt;
    }
    const float entry = along - std::sqrt(halfChordSquared);
    // The entry lies behind the origin when the ray starts inside the sphere or has already passed
    // it; neither counts as a hit.
    if (entry < 0) {
        return std::nullopt;
    }
    return RayEntry{entry, Math::Normalized(ray.PointAt(entry) - WorldCenter())};
}

bool SphereCollider::Overlaps(const Collider& other) const {
    return other.OverlapsSphere(WorldCenter(), WorldRadius());
}

bool SphereCollider::OverlapsSphere(Vector3 position, float otherRadius) const {
    return glm::distance(ClosestPoint(position), position) <= otherRadius;
}

Vector3 BoxCollider::HalfExtents() const {
    return glm::abs(size * Object().WorldScale()) / 2.0f;
}

float BoxCollider::ReachAlong(Vector3 axis) const {
    // Half the length of the box's shadow on a unit axis. A cube with half extents of 1, turned by
    // 45 degrees, reaches 1.41 along the axis it was turned away from.
    return glm::dot(glm::abs(glm::conjugate(Object().Rotation()) * axis), HalfExtents());
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    const Quaternion rotation = Object().Rotation();
    const Vector3 local = glm::conjugate(rotation) * (point - WorldCenter());
    const Vector3 clamped = glm::clamp(local, -HalfExtents(), HalfExtents());
    // Returns an inside point untouched, because turning it there and back could shift it by
    // rounding.
    return clamped == local ? point : WorldCenter() + rotation * clamped;
}

std::optional<RayEntry> BoxCollider::Intersect(const Ray& ray) const {
    const Quaternion toLocal = glm::conjugate(Object().Rotation());
    const Vector3 origin = toLocal * (ray.origin - WorldCenter());
    const Vector3 direction = toLocal * ray.direction;
    const Vector3 half = HalfExtents();

    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 face;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them and would divide by zero. It
        // misses if it runs outside them; otherwise the other axes decide.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // The ray is between the two faces from middle - halfCrossing to middle + halfCrossing.
        // From -5 in direction 1 with a half extent of 1, that is from 4 to 6.
        const float middle = -origin[axis] / direction[axis];
        const float halfCrossing = half[axis] / std::abs(direction[axis]);
        // The ray is inside once it has passed the last of its entries, so the latest one gives
        // the face, with a normal that points against the ray.
        if (middle - halfCrossing > entry) {
            entry = middle - halfCrossing;
            face = Vector3(0);
            face[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
        }
        exit = std::min(exit, middle + halfCrossing);
    }
    // Entering one pair of faces after leaving another is a miss. A negative entry means that the
    // box surrounds the origin or lies behind it.
    if (entry < 0 || entry > exit) {
        return std::nullopt;
    }
    return RayEntry{entry, glm::conjugate(toLocal) * face};
}

bool BoxCollider::Overlaps(const Collider& other) const {
    const auto* box = dynamic_cast<const BoxCollider*>(&other);
    if (!box) {
        // A sphere then tests itself against this box through OverlapsSphere, and a simulated
        // collider asks the simulation.
        return other.Overlaps(*this);
    }
    // Two boxes are apart exactly when their shadows are, on a face normal or across a pair of edges.
    const Vector3 between = box->WorldCenter() - WorldCenter();
    const auto separates = [&](Vector3 axis) {
        axis = Math::Normalized(axis);
        // One axis with a gap is enough to prove the boxes apart. Boxes that just touch have no
        // gap and count as overlapping.
        return std::abs(glm::dot(between, axis)) > ReachAlong(axis) + box->ReachAlong(axis);
    };
    const glm::mat3 mine = glm::mat3_cast(Object().Rotation());
    const glm::mat3 theirs = glm::mat3_cast(box->Object().Rotation());
    for (int i = 0; i < 3; ++i) {
        // Three passes with five axes each give the 15 that are needed: three normals of each box
        // and nine edge pairs.
        for (const Vector3& axis : {mine[i], theirs[i], glm::cross(mine[i], theirs[0]), glm::cross(mine[i], theirs[1]),
                                    glm::cross(mine[i], theirs[2])}) {
            if (separates(axis)) {
                return false;
            }
        }
    }
    return true;
}

bool BoxCollider::OverlapsSphere(Vector3 position, float radius) const {
    return glm::distance(ClosestPoint(position), position) <= radius;
}

std::optional<RayEntry> SimulatedCollider::Intersect(const Ray& ray) const {
    // A simulated collider keeps no geometry test of its own here, so these three need the physics
    // world's simulation.
    return TheSimulation().Intersect(*this, ray);
}

bool SimulatedCollider::Overlaps(const Collider& other) const {
    return TheSimulation().Touch(*this, other);
}

bool SimulatedCollider::OverlapsSphere(Vector3 position, float radius) const {
    return TheSimulation().TouchesSphere(*this, position, radius);
}

float CapsuleCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    // The height runs along y, so only the scale across it widens the capsule.
    return radius * std::max(scale.x, scale.z);
}

float CapsuleCollider::WorldHeight() const {
    // Never shorter than its two round ends: height 1 with radius 1 gives 2, which is a sphere.
    return std::max(height * std::abs(Object().WorldScale().y), 2 * WorldRadius());
}
