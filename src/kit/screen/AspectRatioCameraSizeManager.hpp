#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

class Camera;
class SceneObject;

namespace Kit {

/// Keeps the width of the world in view on a screen narrower than the design: it widens the orthographic camera on
/// its object, showing more height, and scales a background along with it. It looks again whenever the screen's
/// shape changes.
class AspectRatioCameraSizeManager final : public Component {
public:
    /// The design's width over height.
    float thresholdAspectRatio = 16.0f / 9.0f;
    /// Optional: scaled by `Scale` on all three axes.
    Ref<SceneObject> backgroundScaler;
    /// Found, with its size, as this starts.
    Ref<Camera> camera;
    float defaultSize = 0;
    float lastKnownAspectRatio = 0;

    float Scale() const { return _scale; }
    /// Sizes the camera and the background.
    void SetScale(float scale);
    /// Acts only when the screen's shape has changed, unless forced.
    void AdjustCamera(bool force);

private:
    void HandleStarted() override;
    void HandleFrame() override { AdjustCamera(false); }

    float _scale = 1;
};

}  // namespace Kit
