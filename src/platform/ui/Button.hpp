#pragma once

#include "platform/ui/Control.hpp"

/// Raises `onClick` when it is tapped.
class Button : public Control, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsUsable()) {
            onClick.Raise();
        }
    }
};
