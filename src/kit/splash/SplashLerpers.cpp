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

void SplashPositionLerper_Vector3::OnSplashLoop(float t) {
    CurrentValue = Math::Lerp(Start, End, t);
    if (targetTransform) {
        targetTransform->SetPosition(CurrentValue);
    }
}

void SplashPositionLerper_Transform::OnSplashLoop(float t) {
    CurrentValue = Math::Lerp(Start->Position(), End->Position(), t);
    if (targetTransform) {
        targetTransform->SetPosition(CurrentValue);
    }
}

void SplashRotationLerper_Vector3::OnSplashLoop(float t) {
    CurrentValue = Math::Lerp(Start, End, t);
    if (targetTransform) {
        targetTransform->SetRotation(Math::Euler(CurrentValue));
    }
}

void SplashRotationLerper_Quaternioin::OnSplashLoop(float t) {
    CurrentValue = BlendRotations(Start, End, t);
    if (targetTransform) {
        targetTransform->SetRotation(CurrentValue);
    }
}

void SplashRotationLerper_Transform::OnSplashLoop(float t) {
    CurrentValue = BlendRotations(Start->Rotation(), End->Rotation(), t);
    if (targetTransform) {
        targetTransform->SetRotation(CurrentValue);
    }
}

void SplashScaleLerper_Vector3::OnSplashLoop(float t) {
    CurrentValue = Math::Lerp(Start, End, t);
    if (targetTransform) {
        targetTransform->SetLocalScale(CurrentValue);
    }
}

void SplashScaleLerper_Transform::OnSplashLoop(float t) {
    CurrentValue = Math::Lerp(Start->LocalScale(), End->LocalScale(), t);
    if (targetTransform) {
        targetTransform->SetLocalScale(CurrentValue);
    }
}

}  // namespace TamskAssets::Splash
