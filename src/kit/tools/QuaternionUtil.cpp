#include "kit/tools/QuaternionUtil.hpp"

#include <limits>

namespace Kit::QuaternionUtil {

namespace {

constexpr float kShortestLength = 1e-5f;

Vector4 AsVector(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

Quaternion SmoothDamp(Quaternion rotation, Quaternion target, Vector4& velocity, float smoothTime, float deltaTime) {
    if (deltaTime < std::numeric_limits<float>::denorm_min()) {
        return rotation;
    }
    const Vector4 current = AsVector(rotation);
    Vector4 goal = AsVector(target);
    // A rotation and its negation are the same turn; the nearer of the two is reached the short way.
    if (glm::dot(current, goal) <= 0) {
        goal = -goal;
    }
    Vector4 result;
    for (int part = 0; part < 4; ++part) {
        result[part] = Math::SmoothDamp(current[part], goal[part], velocity[part], smoothTime, deltaTime);
    }
    const float length = glm::length(result);
    result = length > kShortestLength ? result / length : Vector4(0);
    velocity -= glm::dot(velocity, result) * result;
    return Quaternion(result.w, result.x, result.y, result.z);
}

}  // namespace Kit::QuaternionUtil
