/*
 * Adds up all running shakes into one offset each frame and moves the object by the difference
 * from the last offset, so that movement by others is kept. `HandleFrame` ages the shakes, drops
 * those that are over and hands the sum to `Displace`. The frame that drops the last one still
 * gets there, which brings the offset back to zero.
 */
#include "platform/render/CameraShaker.hpp"

#include "platform/core/Time.hpp"

#include <cmath>

namespace {

constexpr float kRadiansPerRoughSecond = 22;

/// Three smooth, unrelated signals between -1 and 1: sines whose periods never line up.
Vector3 Wobble(float phase) {
    return 0.7f * glm::sin(phase * Vector3(1.0f, 1.27f, 0.83f)) + 0.3f * glm::cos(phase * Vector3(1.71f, 0.61f, 1.49f));
}

}  // namespace

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
    // The running number gives each shake its own phase, so two started together do not move in
    // step.
    shakes_.push_back({magnitude, roughness, fadeIn, fadeOut, static_cast<float>(started_++)});
}

void CameraShaker::HandleFrame() {
    if (shakes_.empty()) {
        return;
    }
    for (Shake& shake : shakes_) {
        shake.age += Time::Delta();
    }
    std::erase_if(shakes_, [](const Shake& shake) { return shake.age >= shake.fadeIn + shake.fadeOut; });

    Vector3 sway(0);
    for (const Shake& shake : shakes_) {
        // Neither division meets a zero: with a `fadeIn` of zero the first branch is never taken,
        // and with a `fadeOut` of zero the shake is removed before it could reach the second.
        const float strength =
            shake.age < shake.fadeIn ? shake.age / shake.fadeIn : 1 - (shake.age - shake.fadeIn) / shake.fadeOut;
        sway += Wobble(shake.phase + shake.age * shake.roughness * kRadiansPerRoughSecond) * shake.magnitude * strength;
    }
    Displace(sway * Vector3(positionInfluence, rotationInfluence));
}

void CameraShaker::HandleDisabled() {
    shakes_.clear();
    Displace(Vector3(0));
}

void CameraShaker::Displace(Vector3 sway) {
    const Vector3 change = sway - std::exchange(sway_, sway);
    Object().SetLocalPosition(Object().LocalPosition() + Vector3(change.x, change.y, 0));
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * Math::RotationZ(change.z)));
}
