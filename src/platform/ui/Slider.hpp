#pragma once

#include "platform/ui/Control.hpp"

/// A number chosen by dragging along a horizontal track. Its fill and its handle are placed by their horizontal
/// anchors, so give each a parent that spans the way they may travel.
class Slider : public Control, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// The least value is at the right end.
    bool rightToLeft = false;
    Ref<SceneObject> fill;
    Ref<SceneObject> handle;
    /// Raised when the value really changes.
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Keeps the value within the range, and whole if need be.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value's place in the range, from 0 to 1.
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value_); }

    void HandleEnabled() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }
    bool TakesWheelPinch() const override { return false; }

private:
    float value_ = 0;
};
