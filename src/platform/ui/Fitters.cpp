/*
 * Sizes an object's own rectangle, from what its layout sources ask for or from a fixed ratio of
 * width to height.
 */
#include "platform/ui/Fitters.hpp"

void ContentSizeFitter::Arrange(Axis axis) {
    if (Fits(axis)) {
        Vector2 size = Object().Rect().Size();
        size[axis] = Layout::PreferredSize(Object(), axis);
        Object().Rect().SetSize(size);
    }
}

void AspectRatioFitter::Arrange(Axis) {
    UiRect& rect = Object().Rect();
    // Written as a negation so that NaN is turned away too, along with ratios that must not be
    // divided by.
    if (!(aspectRatio > 0)) {
        return;
    }
    if (mode == AspectMode::WidthControlsHeight) {
        rect.SetSize({rect.Width(), rect.Width() / aspectRatio});
    } else if (mode == AspectMode::HeightControlsWidth) {
        rect.SetSize({rect.Height() * aspectRatio, rect.Height()});
    } else if (SceneObject* parent = Object().Parent()) {
        const Vector2 room = parent->Rect().Size();
        const float fullHeightWidth = room.y * aspectRatio;
        // In a parent of 200 by 100, a ratio of 1 gives 100 by 100 when fitting and 200 by 200
        // when enveloping.
        const float width =
            mode == AspectMode::FitInParent ? std::min(room.x, fullHeightWidth) : std::max(room.x, fullHeightWidth);
        rect.Place(rect.Pivot(), {}, {width, width / aspectRatio});
    }
}
