#pragma once

#include "platform/ui/Layout.hpp"

struct Padding {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Padding All(float all) { return {all, all, all, all}; }
};

/// Places the active children of its object, in order, from the top left. It takes over their anchors and positions.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    Padding padding;
    /// Where the children gather when there is room to spare; see `Anchor`.
    Vector2 childAlignment = Anchor::kCenter;
    /// While the language reads from right to left, the whole arrangement is mirrored, padding and alignment too.
    bool mirrorForRightToLeft = false;

    bool SizesOwnRect() const override { return false; }
    int LayoutPriority() const override { return 1; }

protected:
    /// The children that take part; valid until the next call.
    const std::vector<SceneObject*>& CollectChildren();
    float PaddingAlong(Axis axis) const;
    /// The space inside the padding.
    float RoomAlong(Axis axis) const;
    /// How far from the left or top edge a run of this length starts.
    float AlignedStart(Axis axis, float length) const;
    void PlaceChild(SceneObject& child, Axis axis, float start, float length) const;

private:
    std::vector<SceneObject*> children_;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Off, a child keeps its own size. On, it gets its preferred length along the line (see `LayoutElement::flexible`),
    // and all the room there is across the line.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool reverseArrangement = false;

    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis line) : line_(line) {}

private:
    bool Controls(Axis axis) const { return axis == kAxisX ? controlChildWidth : controlChildHeight; }
    float ChildLength(SceneObject& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis line_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kAxisX) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kAxisY) {}
};

/// Rows of equal cells. A last row that is not full is aligned by itself.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// 0 is as many as fit.
    int columns = 0;

    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) override;

private:
    int ColumnCount() const;
    float Span(Axis axis, int cells) const;
};
