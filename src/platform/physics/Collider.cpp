#include "platform/physics/Collider.hpp"

#include "platform/core/Services.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Simulation.hpp"

#include <limits>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// How far along a ray that starts outside a ball it enters the ball.
std::optional<float> EnterBall(const Ray& ray, Vector3 center, float radius) {
    const Vector3 toCenter = center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    const float halfChordSquared = radius * radius - (glm::dot(toCenter, toCenter) - along * along);
    if (halfChordSquared < 0) {
        return std::nullopt;
    }
    const float entry = along - std::sqrt(halfChordSquared);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

Vector3 ClosestOnSegment(Vector3 point, Vector3 start, Vector3 end) {
    const Vector3 along = end - start;
    const float lengthSquared = glm::dot(along, along);
    const float t = lengthSquared > 0 ? Math::Clamp01(glm::dot(point - start, along) / lengthSquared) : 0;
    return start + along * t;
}

/// The nearest point of a triangle, found from the region of its plane that the point lies over.
Vector3 ClosestOnTriangle(Vector3 p, const std::array<Vector3, 3>& corners) {
    const auto& [a, b, c] = corners;
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return a + ab * (d1 / (d1 - d3));
    }
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float sum = va + vb + vc;
    return sum == 0 ? a : a + ab * (vb / sum) + ac * (vc / sum);
}

/// Where a ray crosses a triangle from either side.
std::optional<float> CrossTriangle(const Ray& ray, const std::array<Vector3, 3>& corners) {
    const Vector3 edge1 = corners[1] - corners[0];
    const Vector3 edge2 = corners[2] - corners[0];
    const Vector3 across = glm::cross(ray.direction, edge2);
    const float determinant = glm::dot(edge1, across);
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vector3 fromCorner = ray.origin - corners[0];
    const float u = glm::dot(fromCorner, across) / determinant;
    const Vector3 up = glm::cross(fromCorner, edge1);
    const float v = glm::dot(ray.direction, up) / determinant;
    const float distance = glm::dot(edge2, up) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || distance < 0) {
        return std::nullopt;
    }
    return distance;
}

Simulation& TheSimulation() {
    return Services::Get<PhysicsWorld>().GetSimulation();
}

}  // namespace

bool Collider::OverlapsSphere(Vector3 position, float radius) const {
    return glm::distance(ClosestPoint(position), position) <= radius;
}

void Collider::HandleEnabled() {
    Services::Get<PhysicsWorld>().Enable(*this);
}

void Collider::HandleDisabled() {
    Services::Get<PhysicsWorld>().Disable(*this);
}

void Collider::HandleParentChanged() {
    if (Simulation* simulation = Services::Get<PhysicsWorld>().FindSimulation(); simulation && IsActiveAndEnabled()) {
        simulation->Regroup();
    }
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Vector3 offset = point - WorldCenter();
    return glm::length(offset) <= WorldRadius() ? point : WorldCenter() + Math::Normalized(offset) * WorldRadius();
}

std::optional<RayEntry> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 center = WorldCenter();
    const std::optional<float> entry = EnterBall(ray, center, WorldRadius());
    if (!entry) {
        return std::nullopt;
    }
    return RayEntry{*entry, Math::Normalized(ray.PointAt(*entry) - center)};
}

bool SphereCollider::Overlaps(const Collider& other) const {
    return other.OverlapsSphere(WorldCenter(), WorldRadius());
}

Vector3 BoxCollider::HalfExtents() const {
    return glm::abs(size * Object().WorldScale()) / 2.0f;
}

float BoxCollider::ReachAlong(Vector3 axis) const {
    return glm::dot(glm::abs(glm::conjugate(Object().Rotation()) * axis), HalfExtents());
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    const Quaternion rotation = Object().Rotation();
    const Vector3 local = glm::conjugate(rotation) * (point - WorldCenter());
    const Vector3 clamped = glm::clamp(local, -HalfExtents(), HalfExtents());
    return clamped == local ? point : WorldCenter() + rotation * clamped;
}

std::optional<RayEntry> BoxCollider::Intersect(const Ray& ray) const {
    const Quaternion toLocal = glm::conjugate(Object().Rotation());
    const Vector3 origin = toLocal * (ray.origin - WorldCenter());
    const Vector3 direction = toLocal * ray.direction;
    const Vector3 half = HalfExtents();

    float entry = -kInfinity;
    float exit = kInfinity;
    Vector3 face;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float middle = -origin[axis] / direction[axis];
        const float halfCrossing = half[axis] / std::abs(direction[axis]);
        if (middle - halfCrossing > entry) {
            entry = middle - halfCrossing;
            face = Vector3(0);
            face[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
        }
        exit = std::min(exit, middle + halfCrossing);
    }
    if (entry < 0 || entry > exit) {
        return std::nullopt;
    }
    return RayEntry{entry, glm::conjugate(toLocal) * face};
}

bool BoxCollider::Overlaps(const Collider& other) const {
    const auto* box = dynamic_cast<const BoxCollider*>(&other);
    if (!box) {
        return other.Overlaps(*this);
    }
    // Two boxes are apart exactly when their shadows are, on a face normal or across a pair of edges.
    const Vector3 between = box->WorldCenter() - WorldCenter();
    const auto separates = [&](Vector3 axis) {
        axis = Math::Normalized(axis);
        return std::abs(glm::dot(between, axis)) > ReachAlong(axis) + box->ReachAlong(axis);
    };
    const glm::mat3 mine = glm::mat3_cast(Object().Rotation());
    const glm::mat3 theirs = glm::mat3_cast(box->Object().Rotation());
    for (int i = 0; i < 3; ++i) {
        for (const Vector3& axis : {mine[i], theirs[i], glm::cross(mine[i], theirs[0]), glm::cross(mine[i], theirs[1]),
                                    glm::cross(mine[i], theirs[2])}) {
            if (separates(axis)) {
                return false;
            }
        }
    }
    return true;
}

float CapsuleCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    return radius * std::max(scale.x, scale.z);
}

float CapsuleCollider::WorldHeight() const {
    return std::max(height * std::abs(Object().WorldScale().y), 2 * WorldRadius());
}

std::pair<Vector3, Vector3> CapsuleCollider::WorldSpine() const {
    const Vector3 halfSpine = Object().Up() * (WorldHeight() / 2 - WorldRadius());
    return {WorldCenter() - halfSpine, WorldCenter() + halfSpine};
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 point) const {
    const auto [bottom, top] = WorldSpine();
    const Vector3 spine = ClosestOnSegment(point, bottom, top);
    const Vector3 offset = point - spine;
    return glm::length(offset) <= WorldRadius() ? point : spine + Math::Normalized(offset) * WorldRadius();
}

std::optional<RayEntry> CapsuleCollider::Intersect(const Ray& ray) const {
    const auto [bottom, top] = WorldSpine();
    const float reach = WorldRadius();
    if (glm::distance(ClosestOnSegment(ray.origin, bottom, top), ray.origin) <= reach) {
        return std::nullopt;
    }
    // The capsule is a cylinder joined to two balls; from outside, the ray enters it where it first enters one of them.
    float entry = kInfinity;
    for (const Vector3& end : {bottom, top}) {
        entry = std::min(entry, EnterBall(ray, end, reach).value_or(kInfinity));
    }
    const Vector3 axis = Math::Normalized(top - bottom);
    const Vector3 across = ray.direction - axis * glm::dot(ray.direction, axis);
    const Vector3 offset = ray.origin - bottom;
    const Vector3 offsetAcross = offset - axis * glm::dot(offset, axis);
    const float a = glm::dot(across, across);
    const float b = glm::dot(offsetAcross, across);
    const float c = glm::dot(offsetAcross, offsetAcross) - reach * reach;
    if (axis != Vector3(0) && a > 0 && b * b - a * c >= 0) {
        const float side = (-b - std::sqrt(b * b - a * c)) / a;
        const float height = glm::dot(offset + ray.direction * side, axis);
        if (side >= 0 && height >= 0 && height <= glm::distance(bottom, top)) {
            entry = std::min(entry, side);
        }
    }
    if (entry == kInfinity) {
        return std::nullopt;
    }
    const Vector3 point = ray.PointAt(entry);
    return RayEntry{entry, Math::Normalized(point - ClosestOnSegment(point, bottom, top))};
}

bool CapsuleCollider::Overlaps(const Collider& other) const {
    return TheSimulation().Touch(*this, other);
}

std::array<Vector3, 3> MeshCollider::WorldTriangle(int index) const {
    std::array<Vector3, 3> corners;
    for (int corner = 0; corner < 3; ++corner) {
        corners[corner] = Object().TransformPoint(vertices.at(triangles.at(3 * index + corner)));
    }
    return corners;
}

Vector3 MeshCollider::ClosestPoint(Vector3 point) const {
    Vector3 closest(kInfinity);
    float distance = kInfinity;
    for (int i = 0; i < TriangleCount(); ++i) {
        const Vector3 candidate = ClosestOnTriangle(point, WorldTriangle(i));
        if (glm::distance(candidate, point) < distance) {
            closest = candidate;
            distance = glm::distance(candidate, point);
        }
    }
    return closest;
}

std::optional<RayEntry> MeshCollider::Intersect(const Ray& ray) const {
    std::optional<RayEntry> nearest;
    for (int i = 0; i < TriangleCount(); ++i) {
        const std::array<Vector3, 3> corners = WorldTriangle(i);
        const std::optional<float> distance = CrossTriangle(ray, corners);
        if (distance && (!nearest || *distance < nearest->distance)) {
            const Vector3 normal = Math::Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
            nearest = RayEntry{*distance, glm::dot(normal, ray.direction) > 0 ? -normal : normal};
        }
    }
    return nearest;
}

bool MeshCollider::Overlaps(const Collider& other) const {
    return TheSimulation().Touch(*this, other);
}
