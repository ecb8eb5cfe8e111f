#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/CanvasGroup.hpp"

/// Shows and hides a debug panel. A panel that was toggled on is on in the next scene too.
class DebugMenu : public Component {
public:
    void SetVisibility(bool isVisible) {
        canvasGroup->blocksRaycasts = isVisible;
        canvasGroup->alpha = isVisible ? 1 : 0;
    }

    void ToggleVisibility() {
        *visible = !*visible;
        SetVisibility(*visible);
    }

    void HandleCreated() override { canvasGroup = Object().Get<CanvasGroup>(); }
    void HandleStarted() override { SetVisibility(*visible); }

private:
    static inline RunState<bool> visible;

    Ref<CanvasGroup> canvasGroup;
};
