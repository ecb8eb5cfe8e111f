#pragma once

#include "platform/scene/Component.hpp"

/// The shakes of the board's camera, beside its `CameraShaker`. Blasts in quick succession give one shake.
class CameraShakePresets final : public Component {
public:
    static constexpr float SHAKECOOLDOWN = 0.2f;

    float FadeinTimer = 0.15f;
    float FadeoutTimer = 0.15f;

    /// Every scene with a board has one.
    static CameraShakePresets& Instance() { return *instance_; }

    void AnvilShake() { Shake(6, 2.3f); }
    void BombShake() { Shake(7.5f, 3); }
    void MegaBombShake() { Shake(8, 3.5f, /*fadeFactor=*/1.3f); }

    void HandleCreated() override;

private:
    void Shake(float magnitude, float roughness, float fadeFactor = 1);

    static inline Ref<CameraShakePresets> instance_;
    /// When the last shake was accepted, or else when the scene was loaded.
    float PreShakeTimer = 0;
};
