/*
 * Takes a snapshot of a collider and pushes points out of it. PushOut reads the stored values
 * alone, so Capture has to run first, and again after the collider has moved.
 */
#include "match3/presentation/rope/CollisionInfo.hpp"

#include "platform/physics/Collider2D.hpp"

#include <glm/matrix.hpp>

namespace Rope {

void CollisionInfo::Capture(const Collider2D& collider) {
    id = collider.GetIdentity();
    ltw = collider.Object().LocalToWorld();
    wtl = glm::inverse(ltw);
    // The lengths of the matrix's first two columns give the scale along each axis, whatever the
    // rotation.
    scale = {glm::length(ltw[0]), glm::length(ltw[1])};
    position = collider.Object().Position();
    collidingNodes.clear();

    colliderType = ColliderType::None;
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        colliderType = ColliderType::Circle;
        colliderSize = Vector2(circle->radius);
    } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        colliderType = ColliderType::Box;
        colliderSize = box->size;
    }
}

Vector2 CollisionInfo::PushOut(Vector2 point) const {
    if (colliderType == ColliderType::None) {
        return point;
    }
    return colliderType == ColliderType::Circle ? PushOutOfCircle(point) : PushOutOfBox(point);
}

Vector2 CollisionInfo::PushOutOfCircle(Vector2 point) const {
    // The larger scale counts, so a radius of 0.5 under a scale of (1, 2) becomes 1.
    const float radius = colliderSize.x * std::max(scale.x, scale.y);
    return glm::distance(point, position) > radius ? point : position + Math::Normalized(point - position) * radius;
}

Vector2 CollisionInfo::PushOutOfBox(Vector2 point) const {
    Vector4 local = wtl * Vector4(point, 0, 1);
    const Vector2 half = colliderSize * 0.5f;
    const Vector2 depth = half - glm::abs(Vector2(local));
    if (!(depth.x > 0 && depth.y > 0)) {
        return point;
    }
    // Depths are compared in world units. Local depths of (0.1, 0.5) under a scale of (10, 1)
    // become 1 and 0.5, so the point leaves along y.
    const int shallowAxis = scale.x * depth.x < scale.y * depth.y ? 0 : 1;
    local[shallowAxis] = half[shallowAxis] * Math::Sign(local[shallowAxis]);
    return ltw * local;
}

}  // namespace Rope
