/*
 * Passes shakes on to the camera shaker unless the last accepted one was too recent.
 */
#include "match3/powerups/CameraShakePresets.hpp"

#include "platform/core/Time.hpp"
#include "platform/render/CameraShaker.hpp"

void CameraShakePresets::HandleCreated() {
    instance_ = *this;
    // Counts as a shake, so requests in the first 0.2 seconds are dropped too.
    PreShakeTimer = Time::Now();
}

void CameraShakePresets::Shake(float magnitude, float roughness, float fadeFactor) {
    if (Time::Now() - PreShakeTimer <= SHAKECOOLDOWN) {
        return;
    }
    PreShakeTimer = Time::Now();
    Object().Get<CameraShaker>().ShakeOnce(magnitude, roughness, FadeinTimer * fadeFactor, FadeoutTimer * fadeFactor);
}
