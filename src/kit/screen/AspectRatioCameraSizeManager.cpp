/*
 * Enlarges the camera's view and the background by the same factor when the screen is narrower
 * than the threshold.
 */
#include "kit/screen/AspectRatioCameraSizeManager.hpp"

#include "kit/screen/ScreenRatio.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"

namespace Kit {

void AspectRatioCameraSizeManager::HandleStarted() {
    camera = Object().Find<Camera>();
    if (camera) {
        defaultSize = camera->orthographicSize;
    }
    AdjustCamera(true);
}

void AspectRatioCameraSizeManager::SetScale(float scale) {
    _scale = scale;
    if (camera) {
        // Worked out from the starting size, so repeated calls do not compound.
        camera->orthographicSize = defaultSize * _scale;
    }
    if (backgroundScaler) {
        backgroundScaler->SetLocalScale(_scale);
    }
}

void AspectRatioCameraSizeManager::AdjustCamera(bool force) {
    const float ratio = ScreenRatio();
    if (!force && ratio == lastKnownAspectRatio) {
        return;
    }
    // A 4:3 screen against 16:9 gives about 1.33, turning a size of 5 into 6.67.
    SetScale(ratio < thresholdAspectRatio ? thresholdAspectRatio / ratio : 1);
    lastKnownAspectRatio = ratio;
}

}  // namespace Kit
