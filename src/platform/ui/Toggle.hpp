#pragma once

#include "platform/ui/Control.hpp"

/// A switch that a tap flips.
class Toggle : public Control, public IPointerClickHandler {
public:
    /// Optional; active exactly while the toggle is on.
    Ref<SceneObject> checkmark;
    /// Raised when the state really changes.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void HandleEnabled() override { SetIsOnWithoutNotify(isOn_); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool isOn_ = false;
};
