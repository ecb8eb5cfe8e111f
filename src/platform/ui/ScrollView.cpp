/*
 * Moves the content by its anchored position, from drags, the wheel, direct calls and its own
 * momentum. RestingRange gives the limits that they share: direct calls and the wheel clamp to it,
 * a drag may overshoot with rubber resistance, and Coast springs back. HandleLateFrame measures
 * speed while a drag lasts and coasts on that speed afterwards.
 */
#include "platform/ui/ScrollView.hpp"

#include "platform/render/Camera.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/ScreenPoints.hpp"

namespace {

constexpr float kRubberStiffness = 0.55f;
/// How many times a second the measured speed of a drag catches up with the finger's.
constexpr float kSpeedTracking = 20;
constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = 0.1f;
constexpr float kUnitsPerNotch = 160;

/// How far the content follows a finger that has pulled it past its end: ever less, and never a whole view.
float Rubber(float overshoot, float viewLength) {
    // In a view of 100, an overshoot of 100 gives a pull of 55 and moves the content by 55 * 100 /
    // 155, about 35.
    const float pull = std::abs(overshoot) * kRubberStiffness;
    return viewLength > 0 ? std::copysign(pull * viewLength / (pull + viewLength), overshoot) : 0;
}

}  // namespace

ScrollView::Range ScrollView::RestingRange() const {
    const Rectangle& view = Viewport().Rect().Bounds();
    const UiRect& rect = content->Rect();
    const Vector2 scale = content->LocalScale();
    const Vector2 spare = view.size - rect.Size() * scale;
    // The anchored position that puts the content's bottom left corner on the viewport's.
    const Vector2 flush = Position() + view.min - (Vector2(content->LocalPosition()) + rect.Bounds().min * scale);
    // Content 1000 tall in a view of 400 has -600 to spare, so it rests from flush - 600, showing
    // its top, to flush, showing its bottom. Content 100 shorter than the view has one resting
    // place, at flush plus 100 times its pivot.
    const Vector2 high = flush + glm::max(spare, 0.0f) * rect.Pivot();
    return {high + glm::min(spare, 0.0f), high};
}

Vector2 ScrollView::Position() const {
    return content->Rect().AnchoredPosition();
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 now = Position();
    content->Rect().SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

Vector2 ScrollView::NormalizedPosition() const {
    const Range range = RestingRange();
    // Runs from high to low, because the content moves down to show its top.
    return {Math::InverseLerp(range.high.x, range.low.x, Position().x),
            Math::InverseLerp(range.high.y, range.low.y, Position().y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // The range depends on the content's size, so the layout must be current before it is read.
    Layout::Rebuild(*content);
    const Range range = RestingRange();
    MoveTo(range.Clamp(glm::mix(range.high, range.low, position)));
    StopMovement();
}

void ScrollView::CenterOn(const SceneObject& target) {
    Layout::Rebuild(*content);
    const Vector2 place = Viewport().InverseTransformPoint(target.Position());
    // Shifts the content by what separates the target from the middle: a target 150 below it
    // raises the content by 150, unless the range ends sooner.
    MoveTo(RestingRange().Clamp(Position() + Viewport().Rect().Bounds().Center() - place));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Measured in the viewport, which stays put while the content moves. The press's camera is
    // used because the current hit is empty once the finger is over nothing.
    const Vector2 point = ScreenPoints::ToLocal(Viewport(), event.position, event.pressHit.camera.Get());
    // Starts from here rather than from the press, so the content does not jump by the drag
    // threshold. A second finger's drag replaces the first, whose later events no longer match.
    drag_ = Drag{event.finger, point, Position()};
    lastPosition_ = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag_ || drag_->finger != event.finger) {
        return;
    }
    const Vector2 point = ScreenPoints::ToLocal(Viewport(), event.position, event.pressHit.camera.Get());
    // Worked out from the start of the drag each time, so the rubber's resistance does not add up
    // from frame to frame.
    const Vector2 wanted = drag_->startPosition + point - drag_->startPoint;
    const Vector2 allowed = RestingRange().Clamp(wanted);
    const Vector2 view = Viewport().Rect().Size();
    MoveTo(allowed + Vector2(Rubber(wanted.x - allowed.x, view.x), Rubber(wanted.y - allowed.y, view.y)));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag_ && drag_->finger == event.finger) {
        drag_.reset();
    }
}

void ScrollView::OnWheel(float notches) {
    // A positive notch lowers the content and so moves the view towards its top; without vertical
    // scrolling it moves towards the left.
    const Vector2 step = vertical ? Vector2(0, -kUnitsPerNotch) : Vector2(kUnitsPerNotch, 0);
    MoveTo(RestingRange().Clamp(Position() + step * notches));
    StopMovement();
}

void ScrollView::HandleLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) {
        return;
    }
    if (drag_) {
        // Measured each frame and not in OnDrag, which is silent while the finger rests. Holding
        // still thus wears the speed down before the release.
        velocity_ = Math::Lerp(velocity_, (Position() - lastPosition_) / seconds, kSpeedTracking * seconds);
        lastPosition_ = Position();
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    Vector2 position = Position();
    const Vector2 rest = RestingRange().Clamp(position);
    for (const Axis axis : {kAxisX, kAxisY}) {
        float& speed = velocity_[axis];
        if (!(axis == kAxisX ? horizontal : vertical)) {
            speed = 0;
        } else if (std::abs(position[axis] - rest[axis]) > kRestingDistance) {
            position[axis] = Math::SmoothDamp(position[axis], rest[axis], speed, elasticity, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
            // speed of 1000 falls to 135 in one second, however many frames that takes.
            speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(decelerationRate, seconds);
            position[axis] += speed * seconds;
        }
    }
    MoveTo(position);
}

void ScrollView::HandleDisabled() {
    // If the finger is still down, its further moves are ignored until a new drag begins.
    drag_.reset();
    StopMovement();
}
