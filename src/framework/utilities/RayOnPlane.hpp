#pragma once

#include "platform/core/Math.hpp"

#include <optional>

/// Where a ray meets a plane, if it does so ahead of its origin.
inline std::optional<Vector3> RayOnPlane(const Ray& ray, Vector3 planePoint, Vector3 normal) {
    const float approach = glm::dot(ray.direction, normal);
    if (Math::Approximately(approach, 0)) {
        return std::nullopt;
    }
    const float distance = glm::dot(planePoint - ray.origin, normal) / approach;
    return distance > 0 ? std::optional(ray.PointAt(distance)) : std::nullopt;
}
