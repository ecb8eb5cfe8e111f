/*
 * Keeps the enabled flat shapes listed in the `PhysicsWorld`, where `Physics::OverlapCircle` tries
 * them in turn, and tests each against a circle.
 */
#include "platform/physics/Collider2D.hpp"

#include "platform/core/Services.hpp"
#include "platform/physics/PhysicsWorld.hpp"

void Collider2D::HandleEnabled() {
    Services::Get<PhysicsWorld>().flatColliders.push_back(this);
}

void Collider2D::HandleDisabled() {
    std::erase(Services::Get<PhysicsWorld>().flatColliders, this);
}

bool CircleCollider2D::OverlapsCircle(Vector2 position, float otherRadius) const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    const Vector2 centre(Object().TransformPoint(Vector3(offset, 0)));
    return glm::distance(centre, position) <= radius * std::max(scale.x, scale.y) + otherRadius;
}

bool BoxCollider2D::OverlapsCircle(Vector2 position, float radius) const {
    const Vector2 local(Object().InverseTransformPoint(Vector3(position, Object().Position().z)));
    // The gap to the box is found in its object's space but measured in world units: at scale 2, a
    // local gap of 1.5 counts as 3. Inside, it is zero.
    const Vector2 outside = local - glm::clamp(local, offset - size / 2.0f, offset + size / 2.0f);
    return glm::length(Object().TransformVector(Vector3(outside, 0))) <= radius;
}
