#pragma once

#include "platform/scene/UiRect.hpp"

namespace Widgets {

/// Where a widget sits in its parent, in canvas units with y up. Make one with the functions below.
struct Box {
    Vector2 anchorMin = Anchor::kCenter;
    Vector2 anchorMax = Anchor::kCenter;
    /// Of the widget's centre, from the anchors.
    Vector2 offset;
    Vector2 size;

    /// On the other side while the language reads from right to left.
    Box Mirrored() const;
    void ApplyTo(SceneObject& object) const;
};

// A centre (x, y) measured from one point of the parent, and a size. Without a height the box is square.

constexpr Box Pinned(Vector2 anchor, float x, float y, float width, float height = 0) {
    return {anchor, anchor, {x, y}, {width, height > 0 ? height : width}};
}
// clang-format off
constexpr Box Middle(float x, float y, float w, float h = 0) { return Pinned(Anchor::kCenter, x, y, w, h); }
constexpr Box Top(float x, float y, float w, float h = 0) { return Pinned(Anchor::kTop, x, y, w, h); }
constexpr Box Bottom(float x, float y, float w, float h = 0) { return Pinned(Anchor::kBottom, x, y, w, h); }
constexpr Box Left(float x, float y, float w, float h = 0) { return Pinned(Anchor::kLeft, x, y, w, h); }
constexpr Box Right(float x, float y, float w, float h = 0) { return Pinned(Anchor::kRight, x, y, w, h); }
constexpr Box TopLeft(float x, float y, float w, float h = 0) { return Pinned(Anchor::kTopLeft, x, y, w, h); }
constexpr Box TopRight(float x, float y, float w, float h = 0) { return Pinned(Anchor::kTopRight, x, y, w, h); }
constexpr Box BottomLeft(float x, float y, float w, float h = 0) { return Pinned(Anchor::kBottomLeft, x, y, w, h); }
constexpr Box BottomRight(float x, float y, float w, float h = 0) { return Pinned(Anchor::kBottomRight, x, y, w, h); }
// clang-format on

/// In the middle, or wherever a row, column or grid puts it.
constexpr Box Sized(float width, float height = 0) {
    return Middle(0, 0, width, height);
}

/// All of the parent but for margins. Negative ones reach beyond it.
constexpr Box Fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}

constexpr Box Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// As wide as the parent but for a margin; `y` counts from its bottom (`edge` 0), middle (0.5) or top (1).
constexpr Box Across(float edge, float y, float height, float margin = 0) {
    return {{0, edge}, {1, edge}, {0, y}, {-2 * margin, height}};
}

}  // namespace Widgets
