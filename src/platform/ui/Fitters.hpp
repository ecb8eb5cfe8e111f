#pragma once

#include "platform/ui/Layout.hpp"

/// Gives its rectangle the size that its layout group, text or image asks for. It grows away from the pivot.
class ContentSizeFitter final : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    bool Fits(Axis axis) const { return axis == kAxisX ? fitWidth : fitHeight; }

    void Arrange(Axis axis) override;
    bool SizesOwnRect() const override { return true; }
};

enum class AspectMode {
    WidthControlsHeight,
    HeightControlsWidth,
    /// As large as fits inside the parent.
    FitInParent,
    /// As small as covers the parent.
    EnvelopeParent,
};

/// Keeps its rectangle in one shape.
class AspectRatioFitter : public LayoutController {
public:
    AspectMode mode = AspectMode::FitInParent;
    /// Width over height.
    float aspectRatio = 1;

    void Arrange(Axis axis) override;
    bool SizesOwnRect() const override { return true; }
};
