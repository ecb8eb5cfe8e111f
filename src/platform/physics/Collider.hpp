#pragma once

#include "platform/scene/Component.hpp"

#include <optional>

/// Makes the colliders on and below its object count as one thing: this object.
class PhysicsBody : public Component {};

/// A solid shape that rays and overlap queries find while it is enabled (see Physics.hpp). Nothing is simulated.
class Collider : public Component {
public:
    Vector3 center;
    /// A trigger tells both sides, after each fixed step, of every other collider that it touches.
    bool isTrigger = false;

    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerStayed;
    /// Also when the other collider was switched off, but not when it is gone.
    Event<Collider&> TriggerExited;

    /// The nearest body on or above its object; null when there is none.
    PhysicsBody* AttachedBody() const { return Object().FindInParents<PhysicsBody>(); }

    Vector3 WorldCenter() const { return Object().TransformPoint(center); }
    /// The point itself when it lies inside.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;
    /// How far along the ray it is entered. A ray that starts inside misses it.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    virtual bool Overlaps(const Collider& other) const = 0;
    bool OverlapsSphere(Vector3 position, float radius) const;

    void HandleEnabled() override;
    void HandleDisabled() override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    /// Scaled by the object's largest axis.
    float WorldRadius() const;
    Vector3 ClosestPoint(Vector3 point) const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    bool Overlaps(const Collider& other) const override;
};

class BoxCollider final : public Collider {
public:
    Vector3 size{1};

    Vector3 ClosestPoint(Vector3 point) const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    bool Overlaps(const Collider& other) const override;

private:
    Vector3 HalfExtents() const;
    /// Half the length of its shadow on a line.
    float ReachAlong(Vector3 axis) const;
};
