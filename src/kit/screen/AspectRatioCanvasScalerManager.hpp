#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

class Canvas;

namespace Kit {

/// Moves the scaler of the canvas on its object between matching the screen's width, on a screen as narrow as
/// `matchWidthThreshold` or narrower, and matching its height, from `matchHeightThreshold` on, blending in between.
/// It looks again whenever the screen's shape changes.
class AspectRatioCanvasScalerManager final : public Component {
public:
    /// Widths over heights.
    float matchHeightThreshold = 16.0f / 9.0f;
    float matchWidthThreshold = 4.0f / 3.0f;
    /// The canvas whose scaler this sets, found as this starts.
    Ref<Canvas> scaler;
    float lastKnownAspectRatio = 0;

    /// Acts only when the screen's shape has changed, unless forced.
    void AdjustScaler(bool force);

private:
    void HandleStarted() override;
    void HandleFrame() override { AdjustScaler(false); }
};

}  // namespace Kit
