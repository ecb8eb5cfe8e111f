/*
 * Turns the screen's ratio into a width-or-height match for the canvas scaler, at the start and
 * then whenever the ratio differs from the last one seen.
 */
#include "kit/screen/AspectRatioCanvasScalerManager.hpp"

#include "kit/screen/ScreenRatio.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>

namespace Kit {

void AspectRatioCanvasScalerManager::HandleStarted() {
    scaler = Object().Find<Canvas>();
    if (scaler) {
        scaler->scaler.match = CanvasScaler::Match::WidthOrHeight;
    }
    AdjustScaler(true);
}

void AspectRatioCanvasScalerManager::AdjustScaler(bool force) {
    const float ratio = ScreenRatio();
    if (!force && ratio == lastKnownAspectRatio) {
        return;
    }
    float match = 1;
    if (ratio < matchHeightThreshold) {
        // With the default thresholds a ratio of 1.5 gives 0.167 / 0.444, a match of 0.375.
        const float share = (ratio - matchWidthThreshold) / (matchHeightThreshold - matchWidthThreshold);
        // Equal thresholds divide by zero above, but the first test then picks 0 without using the
        // share.
        match = ratio <= matchWidthThreshold || share < 0 ? 0 : std::min(share, 1.0f);
    }
    if (scaler) {
        scaler->scaler.matchWidthOrHeight = match;
    }
    lastKnownAspectRatio = ratio;
}

}  // namespace Kit
