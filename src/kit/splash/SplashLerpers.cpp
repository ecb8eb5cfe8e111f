#include "kit/splash/SplashLerpers.hpp"

#include "platform/scene/SceneObject.hpp"

namespace TamskAssets::Splash {

Quaternion BlendRotations(Quaternion from, Quaternion to, float t) {
    t = Math::Clamp01(t);
    // q and -q are the same turn: blend towards the one on this side, or the blend swings the long way round.
    if (Math::Dot(from, to) < 0) {
        to = -to;
    }
    const Quaternion blend = from * (1 - t) + to * t;
    const float length = glm::length(blend);
    return length < 1e-5f ? Quaternion() : blend / length;
}

Vector3 WorldPosition::Read(const SceneObject& end) {
    return end.Position();
}

void WorldPosition::Pose(SceneObject& target, Vector3 value) {
    target.SetPosition(value);
}

void EulerWorldRotation::Pose(SceneObject& target, Vector3 angles) {
    target.SetRotation(Math::Euler(angles));
}

Quaternion WorldRotation::Read(const SceneObject& end) {
    return end.Rotation();
}

Quaternion WorldRotation::Blend(Quaternion from, Quaternion to, float t) {
    return BlendRotations(from, to, t);
}

void WorldRotation::Pose(SceneObject& target, Quaternion value) {
    target.SetRotation(value);
}

Vector3 LocalScale::Read(const SceneObject& end) {
    return end.LocalScale();
}

void LocalScale::Pose(SceneObject& target, Vector3 value) {
    target.SetLocalScale(value);
}

}  // namespace TamskAssets::Splash
