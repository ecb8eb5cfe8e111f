/*
 * Opens and closes panels and keeps the shared count of open ones that are not popups. Show and
 * Hide flip IsActive before they call PanelUpdate, which reads that flag to choose between
 * counting up and down.
 */
#include "kit/panels/GameUIPanel.hpp"

#include "platform/scene/SceneObject.hpp"

namespace Kit {

void GameUIPanel::Show() {
    if (!Object().IsActiveInHierarchy() || IsActive) {
        return;
    }
    IsActive = true;
    if (content) {
        content->SetActive(true);
    }
    OnShow();
    OpenedEvent.Raise();
    GameUIPanelsManager::PanelUpdate(*this);
}

void GameUIPanel::Hide() {
    if (!Object().IsActiveInHierarchy() || !IsActive) {
        return;
    }
    IsActive = false;
    GameUIPanelsManager::PanelUpdate(*this);
    OnHide();
    ClosedEvent.Raise();
    if (content) {
        content->SetActive(false);
    }
}

// A panel destroyed while open still leaves the count, but neither OnHide nor ClosedEvent runs.
void GameUIPanel::HandleDestroyed() {
    if (IsActive) {
        IsActive = false;
        GameUIPanelsManager::PanelUpdate(*this);
    }
}

void GameUIPanelsManager::PanelUpdate(const GameUIPanel& panel) {
    if (panel.IsPopup()) {
        return;
    }
    if (panel.IsActive) {
        if (*activePanels == 0) {
            OnAnyPanelShow.Raise();
        }
        ++*activePanels;
    } else if (--*activePanels == 0) {
        OnAllPanelsHide.Raise();
    }
}

}  // namespace Kit
