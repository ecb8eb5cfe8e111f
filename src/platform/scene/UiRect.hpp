#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/ObjectHeap.hpp"

#include <array>

class SceneObject;

/// Points of a rectangle, as anchors and pivots.
namespace Anchor {
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kCenter{0.5f, 0.5f};
constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopRight{1, 1};
}  // namespace Anchor

/// An interface object's rectangle, pinned to its parent's by two anchors (fractions of the parent's rectangle).
/// Its size is the span between the anchors plus `SizeDelta`, and the object's position is the place of its pivot.
/// Everything is always up to date: moving the object changes `AnchoredPosition`, and resizing a parent moves and
/// resizes its children. A new one is 100 by 100, anchored and pivoted at the centre.
///
///     title.Rect().Place(Anchor::kTop, {0, -80}, {600, 120});
///     backdrop.Rect().Stretch();
class UiRect : public InObjectHeap {
public:
    explicit UiRect(SceneObject& object);

    SceneObject& Object() const { return object_; }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    /// The lower-left corner's distance from the lower anchor.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    /// The upper-right corner's distance from the upper anchor.
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }

    UiRect& SetAnchors(Vector2 min, Vector2 max);
    UiRect& SetAnchor(Vector2 both) { return SetAnchors(both, both); }
    UiRect& SetPivot(Vector2 pivot);
    UiRect& SetAnchoredPosition(Vector2 position);
    UiRect& SetSizeDelta(Vector2 sizeDelta);
    UiRect& SetOffsets(Vector2 min, Vector2 max);
    UiRect& SetOffsetMin(Vector2 min) { return SetOffsets(min, OffsetMax()); }
    UiRect& SetOffsetMax(Vector2 max) { return SetOffsets(OffsetMin(), max); }

    Vector2 Size() const { return bounds_.size; }
    float Width() const { return bounds_.size.x; }
    float Height() const { return bounds_.size.y; }
    /// Gives it this size whatever its anchors are.
    UiRect& SetSize(Vector2 size);

    /// Puts the pivot at `offset` from one point of the parent.
    UiRect& Place(Vector2 anchor, Vector2 offset, Vector2 size);
    /// Fills the parent but for a margin.
    UiRect& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
    UiRect& Stretch(float left, float bottom, float right, float top);

    /// In the object's own space, where the pivot is the origin.
    const Rectangle& Bounds() const { return bounds_; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend class SceneObject;

    Rectangle ParentBounds() const;
    Vector2 AnchorPoint() const;
    /// Derives the position and size from the anchors, and passes a change on to the children.
    UiRect& Apply();
    /// Derives the anchored position from where the object stands.
    void FollowObject();

    SceneObject& object_;
    Vector2 anchorMin_ = Anchor::kCenter;
    Vector2 anchorMax_ = Anchor::kCenter;
    Vector2 pivot_ = Anchor::kCenter;
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Rectangle bounds_;
};
