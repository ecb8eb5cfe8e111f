#pragma once

#include "platform/scene/Component.hpp"

#include <optional>

struct SimulatedShape;

/// Makes the colliders on and below its object count as one thing: this object.
class PhysicsBody : public Component {};

/// Where a ray enters a shape, and the outward face it crosses there.
struct RayEntry {
    float distance = 0;
    Vector3 normal;
};

/// A solid shape that rays and overlap queries find while it is enabled (see Physics.hpp). It stands still unless a
/// `RigidBody` on or above its object moves it; bodies that move bump into it all the same.
class Collider : public Component {
public:
    Vector3 center;
    /// A trigger tells both sides, after each fixed step, of every other collider that it touches. Bodies pass through
    /// it.
    bool isTrigger = false;
    /// How much it holds back what slides over it (0 is ice), and how much of an impact it gives back (0 to 1). Where
    /// two things touch, theirs multiply. A body takes them from its first solid collider.
    float friction = 0.5f;
    float bounciness = 0;

    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerStayed;
    /// Also when the other collider was switched off, but not when it is gone.
    Event<Collider&> TriggerExited;

    /// The nearest body on or above its object; null when there is none.
    PhysicsBody* AttachedBody() const { return Object().FindInParents<PhysicsBody>(); }

    Vector3 WorldCenter() const { return Object().TransformPoint(center); }
    /// Where the ray enters it. A ray that starts inside misses it.
    virtual std::optional<RayEntry> Intersect(const Ray& ray) const = 0;
    virtual bool Overlaps(const Collider& other) const = 0;
    virtual bool OverlapsSphere(Vector3 position, float radius) const = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleParentChanged() override;

private:
    friend class PhysicsWorld;
    friend class Simulation;

    /// Its counterpart in the run's simulation, while it has one.
    SimulatedShape* simulated_ = nullptr;
    /// Tells colliders apart in the order of their enabling, so that contacts come in an order of the game's.
    std::uint64_t number_ = 0;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    /// Scaled by the object's largest axis.
    float WorldRadius() const;
    /// The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    std::optional<RayEntry> Intersect(const Ray& ray) const override;
    bool Overlaps(const Collider& other) const override;
    bool OverlapsSphere(Vector3 position, float radius) const override;
};

class BoxCollider final : public Collider {
public:
    Vector3 size{1};

    Vector3 HalfExtents() const;
    /// The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    std::optional<RayEntry> Intersect(const Ray& ray) const override;
    bool Overlaps(const Collider& other) const override;
    bool OverlapsSphere(Vector3 position, float radius) const override;

private:
    /// Half the length of its shadow on a line.
    float ReachAlong(Vector3 axis) const;
};

/// A shape that only the run's simulation knows how to test, so that enabling one brings the simulation in.
class SimulatedCollider : public Collider {
public:
    std::optional<RayEntry> Intersect(const Ray& ray) const final;
    bool Overlaps(const Collider& other) const final;
    bool OverlapsSphere(Vector3 position, float radius) const final;
};

/// A cylinder with round ends along its object's up axis: the usual shape of someone who walks.
class CapsuleCollider final : public SimulatedCollider {
public:
    float radius = 0.5f;
    /// From the top of one end to the bottom of the other; never less than two radii.
    float height = 2;

    /// The radius scaled by the larger of the object's x and z, and the height by its y.
    float WorldRadius() const;
    float WorldHeight() const;
};

/// Triangles in its object's space, moved by `center`, such as a copy of what a mesh renderer draws: ground, ramps,
/// walls. It is a surface, not a solid, so it never moves with a body (give a body boxes, spheres and capsules
/// instead), and both of its sides stop rays. Its triangles are read when it is enabled, and again only when their
/// number changes: to reshape it, switch it off and on.
///
///     auto& ground = ramp.Add<MeshCollider>();
///     ground.SetTriangles(rampMesh.vertices, rampMesh.triangles);
class MeshCollider final : public SimulatedCollider {
public:
    std::vector<Vector3> vertices;
    /// Three indices into `vertices` for each triangle.
    std::vector<std::uint32_t> triangles;

    template <class Corners>
    void SetTriangles(const Corners& corners, std::vector<std::uint32_t> indices) {
        vertices.clear();
        for (const auto& corner : corners) {
            vertices.push_back(corner.position);
        }
        triangles = std::move(indices);
    }

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
};
