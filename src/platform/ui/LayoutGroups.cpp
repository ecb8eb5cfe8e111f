/*
 * Places children in rows, columns and grids, and tells how much room that takes. A group collects
 * the children that take part, measures the run they form, finds its start from the alignment and
 * passes each child's start and length to `PlaceChild`. Starts count from the left edge, or
 * downwards from the top; only `PlaceChild` turns them into positions and mirrors them.
 * `PreferredSize` and `Arrange` refill the same list of children.
 */
#include "platform/ui/LayoutGroups.hpp"

#include "platform/core/Lists.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/Fitters.hpp"

namespace {

float Flexibility(const SceneObject& child) {
    const LayoutElement* element = FindEnabled<LayoutElement>(child);
    return element ? element->flexible : 0;
}

float Gaps(int count, float spacing) {
    // Four children have three gaps; without the floor an empty group would ask for minus one.
    return spacing * static_cast<float>(std::max(count - 1, 0));
}

}  // namespace

// --- LayoutGroup ---

const std::vector<SceneObject*>& LayoutGroup::CollectChildren() {
    children_.clear();
    for (SceneObject* child : Object().Children()) {
        const LayoutElement* element = FindEnabled<LayoutElement>(*child);
        if (child->IsActiveSelf() && !(element && element->ignoreLayout)) {
            children_.push_back(child);
        }
    }
    return children_;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == kAxisX ? padding.left + padding.right : padding.bottom + padding.top;
}

float LayoutGroup::RoomAlong(Axis axis) const {
    return Object().Rect().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = RoomAlong(axis) - length;
    // Starts count down from the top while alignment counts up from the bottom, hence 1 - y. Spare
    // room may be negative: a run of 140 in a room of 100, centred, starts 20 before the padding's
    // inner edge.
    return axis == kAxisX ? padding.left + spare * childAlignment.x : padding.top + spare * (1 - childAlignment.y);
}

void LayoutGroup::PlaceChild(SceneObject& child, Axis axis, float start, float length) const {
    UiRect& rect = child.Rect();
    // The other axis is passed on as it was read, since its own pass settles it.
    Vector2 position = rect.AnchoredPosition();
    Vector2 size = rect.Size();
    size[axis] = length;
    if (axis == kAxisY) {
        // Positions grow upwards from the top left anchor: start 10, length 40 and a pivot at half
        // height give -30.
        position.y = -start - length * (1 - rect.Pivot().y);
    } else {
        const bool isMirrored = mirrorForRightToLeft && Localization::IsRightToLeft();
        // In a width of 300, a child of 50 that starts at 10 is mirrored to 240, leaving the 10 on
        // its right.
        const float left = isMirrored ? Object().Rect().Width() - start - length : start;
        position.x = left + length * rect.Pivot().x;
    }
    rect.Place(Anchor::kTopLeft, position, size);
}

// --- LinearLayoutGroup ---

float LinearLayoutGroup::ChildLength(SceneObject& child, Axis axis) const {
    // A child that fits itself to its content does so after us, so ask what it is going to be.
    const ContentSizeFitter* fitter = FindEnabled<ContentSizeFitter>(child);
    const bool isPreferred = Controls(axis) || (fitter && fitter->Fits(axis));
    return isPreferred ? Layout::PreferredSize(child, axis) : child.Rect().Size()[axis];
}

float LinearLayoutGroup::PreferredSize(Axis axis) {
    const std::vector<SceneObject*>& children = CollectChildren();
    float length = axis == line_ ? Gaps(Lists::Count(children), spacing) : 0;
    for (SceneObject* child : children) {
        // Lengths add up along the line, and the largest counts across it. Three children of 50
        // with a spacing of 10 ask for 170 plus padding.
        length = axis == line_ ? length + ChildLength(*child, axis) : std::max(length, ChildLength(*child, axis));
    }
    return length + PaddingAlong(axis);
}

void LinearLayoutGroup::Arrange(Axis axis) {
    axis == line_ ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong() {
    const float wanted = PreferredSize(line_) - PaddingAlong(line_);
    const std::vector<SceneObject*>& children = CollectChildren();
    float flexibility = 0;
    for (const SceneObject* child : children) {
        flexibility += Controls(line_) ? Flexibility(*child) : 0;
    }
    // Negative when room is missing. Weights 1 and 2 that want 240 together gain 20 and 40 in a
    // room of 300, and lose 20 and 40 in a room of 180.
    const float share = flexibility > 0 ? (RoomAlong(line_) - wanted) / flexibility : 0;

    // With any flexibility the run equals the room, so alignment has no effect.
    float start = AlignedStart(line_, wanted + share * flexibility);
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[reverseArrangement ? children.size() - 1 - i : i];
        // A child cannot shrink below nothing, so the run may then end beyond the room.
        const float length = std::max(ChildLength(child, line_) + share * Flexibility(child), 0.0f);
        PlaceChild(child, line_, start, length);
        start += length + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    for (SceneObject* child : CollectChildren()) {
        const float length = Controls(axis) ? RoomAlong(axis) : ChildLength(*child, axis);
        PlaceChild(*child, axis, AlignedStart(axis, length), length);
    }
}

// --- GridLayoutGroup ---

int GridLayoutGroup::ColumnCount() const {
    constexpr float kSlack = 0.01f;
    // One spacing is added because the last column has no gap after it: a room of 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing a
    // column that just fits.
    const float fitting = (RoomAlong(kAxisX) + spacing.x + kSlack) / (cellSize.x + spacing.x);
    return columns > 0 ? columns : std::max(Math::FloorToInt(fitting), 1);
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
    return cellSize[axis] * static_cast<float>(cells) + Gaps(cells, spacing[axis]);
}

float GridLayoutGroup::PreferredSize(Axis axis) {
    const int count = Lists::Count(CollectChildren());
    // Without fixed columns this follows from the present width, so the height is right only once
    // the width is settled.
    const int perRow = ColumnCount();
    // Rows round up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return Span(axis, axis == kAxisX ? std::min(count, perRow) : (count + perRow - 1) / perRow) + PaddingAlong(axis);
}

void GridLayoutGroup::Arrange(Axis axis) {
    const float height = PreferredSize(kAxisY) - PaddingAlong(kAxisY);
    const std::vector<SceneObject*>& children = CollectChildren();
    const int count = Lists::Count(children);
    const int perRow = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const Vector2Int cell(i % perRow, i / perRow);
        // Each row is aligned by its own width, but vertically the grid moves as one block. With 7
        // children in 3 columns, the last row's run is a single cell.
        const float run = axis == kAxisX ? Span(kAxisX, std::min(perRow, count - cell.y * perRow)) : height;
        const float offset = static_cast<float>(cell[axis]) * (cellSize[axis] + spacing[axis]);
        PlaceChild(*children[i], axis, AlignedStart(axis, run) + offset, cellSize[axis]);
    }
}
