/*
 * Turns a pointer's place along the track into a number, and the number back into anchors for the
 * fill and the handle. A press acts as a drag at once. Both end in SetValue, which stores the
 * value and places the parts before it raises the event.
 */
#include "platform/ui/Slider.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/ScreenPoints.hpp"

namespace {

void SpanAnchors(const Ref<SceneObject>& part, float from, float to) {
    if (part) {
        UiRect& rect = part->Rect();
        rect.SetAnchors({from, rect.AnchorMin().y}, {to, rect.AnchorMax().y});
    }
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so dragging on past an end raises nothing.
    if (value_ != before) {
        onValueChanged.Raise(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Math::Clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
    // With a range of 0 to 10 and a value of 3, a right-to-left slider gets 0.7: the fill spans
    // 0.7 to 1.
    const float place = rightToLeft ? 1 - NormalizedValue() : NormalizedValue();
    SpanAnchors(fill, rightToLeft ? place : 0, rightToLeft ? 1 : place);
    SpanAnchors(handle, place, place);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) {
        return;
    }
    SceneObject& track = handle ? *handle->Parent() : Object();
    const Rectangle& bounds = track.Rect().Bounds();
    const float x = ScreenPoints::ToLocal(track, event.position, event.pressHit.camera.Get()).x;
    const float place = Math::InverseLerp(bounds.min.x, bounds.Max().x, x);
    SetValue(Math::Lerp(minValue, maxValue, rightToLeft ? 1 - place : place));
}
