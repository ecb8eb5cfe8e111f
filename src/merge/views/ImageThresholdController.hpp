#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/RaycastFilter.hpp"

class Camera;

/// Lets touches through the nearly transparent pixels of the image beside it.
class ImageThresholdController : public Component, public IRaycastFilter {
public:
    float alphaThreshold = 0.1f;

    /// Puts a changed threshold into effect.
    void SetAlphaThreshold() { leastHitAlpha_ = alphaThreshold; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
    void HandleEnabled() override { SetAlphaThreshold(); }
    void HandleStarted() override { SetAlphaThreshold(); }

private:
    float leastHitAlpha_ = 0;
};
