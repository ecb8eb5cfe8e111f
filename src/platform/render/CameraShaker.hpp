#pragma once

#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

/// Shakes its object around wherever others have put it. Shakes that overlap add up.
class CameraShaker : public Component {
public:
    Vector2 positionInfluence{0.012f, 0.012f};  ///< World units for each unit of magnitude.
    float rotationInfluence = 0.04f;            ///< Degrees of roll for each unit of magnitude.

    /// Swells over `fadeIn` seconds and dies down over `fadeOut`. A rougher shake changes direction more often.
    void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
    bool IsShaking() const { return !shakes_.empty(); }

    void HandleFrame() override;
    void HandleDisabled() override;

private:
    struct Shake {
        float magnitude;
        float roughness;
        float fadeIn;
        float fadeOut;
        float phase;
        float age = 0;
    };

    /// `sway` holds x, y and roll.
    void Displace(Vector3 sway);

    std::vector<Shake> shakes_;
    Vector3 sway_{0, 0, 0};
    int started_ = 0;
};
