/*
 * Keeps an interface object's local position and bounds in step with its anchors, pivot and parent
 * rectangle. Setters store their input and end in Apply, which derives both values and goes on to
 * the children if the bounds changed. FollowObject works the other way, from position to anchored
 * position.
 */
#include "platform/scene/UiRect.hpp"

#include "platform/scene/Component.hpp"

UiRect::UiRect(SceneObject& object) : object_(object), anchoredPosition_(object.LocalPosition()) {}

UiRect& UiRect::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return Apply();
}

UiRect& UiRect::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    return Apply();
}

UiRect& UiRect::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    return Apply();
}

UiRect& UiRect::SetSizeDelta(Vector2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    return Apply();
}

UiRect& UiRect::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    // With min (10, 20), max (-30, -20) and a centred pivot, the size delta is (-40, -40) and the
    // anchored position (-10, 0).
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    return Apply();
}

UiRect& UiRect::SetSize(Vector2 size) {
    // Solves Apply's size formula for the delta: a width of 600 in a parent of 800, anchored from
    // 0 to 1, needs -200.
    return SetSizeDelta(size - ParentBounds().size * (anchorMax_ - anchorMin_));
}

UiRect& UiRect::Place(Vector2 anchor, Vector2 offset, Vector2 size) {
    anchorMin_ = anchorMax_ = anchor;
    anchoredPosition_ = offset;
    return SetSizeDelta(size);
}

UiRect& UiRect::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = Anchor::kBottomLeft;
    anchorMax_ = Anchor::kTopRight;
    // Right and top are margins inwards, hence negative as offsets from the upper anchor.
    return SetOffsets({left, bottom}, {-right, -top});
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    const Vector2 min = bounds_.min;
    const Vector2 max = bounds_.Max();
    return {object_.TransformPoint({min.x, min.y, 0}), object_.TransformPoint({min.x, max.y, 0}),
            object_.TransformPoint({max.x, max.y, 0}), object_.TransformPoint({max.x, min.y, 0})};
}

Rectangle UiRect::ParentBounds() const {
    const UiRect* parent = object_.Parent() ? object_.Parent()->FindRect() : nullptr;
    return parent ? parent->bounds_ : Rectangle{};
}

Vector2 UiRect::AnchorPoint() const {
    const Rectangle parent = ParentBounds();
    // The pivot also picks the point between the anchors: in a parent from -400 to 400 with
    // anchors 0.25 and 0.75, pivot 0 gives -200 and pivot 1 gives 200.
    return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

UiRect& UiRect::Apply() {
    const Vector3 position(AnchorPoint() + anchoredPosition_, object_.localPosition_.z);
    if (position != object_.localPosition_) {
        object_.localPosition_ = position;
        object_.MarkMoved();
        object_.NoteChange();
    }

    const Vector2 size = ParentBounds().size * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rectangle bounds{-size * pivot_, size};
    if (bounds != bounds_) {
        // Stored before the loop, because each child reads it through ParentBounds.
        bounds_ = bounds;
        object_.NoteChange();
        // By index, since a child's Apply notifies components, whose code may change this list.
        for (std::size_t i = 0; i < object_.children_.size(); ++i) {
            if (UiRect* child = object_.children_[i]->FindRect()) {
                child->Apply();
            }
        }
        object_.Notify(&Component::HandleRectChanged);
    }
    return *this;
}

void UiRect::FollowObject() {
    anchoredPosition_ = Vector2(object_.LocalPosition()) - AnchorPoint();
}
