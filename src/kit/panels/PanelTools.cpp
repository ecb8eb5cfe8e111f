/*
 * Connects panels to events and switches objects on and off for the interface. The connector
 * registers its listeners when enabled and removes them when disabled or destroyed.
 */
#include "kit/panels/PanelTools.hpp"

#include "kit/events/PanelEvent.hpp"
#include "kit/panels/GameUIPanel.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/PointerCatcher.hpp"

namespace Kit {

void UIPanelEventConnector::HandleCreated() {
    // HandleEnabled copies this reference into its listeners, so it has to be set by then.
    uiPanel = Object().Find<GameUIPanel>();
}

void UIPanelEventConnector::HandleEnabled() {
    if (!panelEvent) {
        return;
    }
    // The listener holds its own copy of the reference and checks it at each call, because the
    // panel may be gone when the event comes.
    panelEvent->RegisterShowListener([panel = uiPanel] {
        if (panel) {
            panel->Show();
        }
    });
    panelEvent->RegisterHideListener([panel = uiPanel] {
        if (panel) {
            panel->Hide();
        }
    });
}

void UIPanelEventConnector::HandleDisabled() {
    Disconnect();
}

void UIPanelEventConnector::HandleDestroyed() {
    Disconnect();
}

void UIPanelEventConnector::Disconnect() {
    if (panelEvent) {
        panelEvent->UnregisterShowListener();
        panelEvent->UnregisterHideListener();
    }
}

bool UiBlocker::IsEnabled() const {
    const auto* catcher = Object().Find<PointerCatcher>();
    return catcher && catcher->IsEnabled();
}

void UiBlocker::SetIsEnabled(bool isEnabled) {
    if (auto* catcher = Object().Find<PointerCatcher>()) {
        catcher->SetEnabled(isEnabled);
    }
}

void SettingBtn::HandleStarted() {
    if (content) {
        content->SetActive(false);
    }
}

void SettingBtn::OnClick() {
    if (content) {
        // Reads the object's present state instead of keeping a flag, so a change made elsewhere
        // cannot put the button out of step.
        content->SetActive(!content->IsActiveSelf());
    }
}

}  // namespace Kit
