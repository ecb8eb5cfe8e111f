#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

class SceneObject;

namespace Kit {

/// A screen of a game made with the kit: it shows and hides its content, tells when it opened and closed, and counts
/// among the open panels unless it is a popup, so that a game can tell whether anything covers its play. A panel is
/// closed when it is made; it opens and closes only while its own object is active.
class GameUIPanel : public Component {
public:
    /// What is shown and hidden.
    Ref<SceneObject> content;
    bool IsActive = false;
    Event<> OpenedEvent;
    Event<> ClosedEvent;

    /// A popup does not count among the open panels.
    virtual bool IsPopup() const { return false; }
    virtual void Show();
    virtual void Hide();

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

    void HandleDestroyed() override;
};

/// Counts the open panels that are not popups, for the whole run.
class GameUIPanelsManager {
public:
    /// When the first panel opens.
    static inline StaticEvent<> OnAnyPanelShow;
    /// When the last open panel closes.
    static inline StaticEvent<> OnAllPanelsHide;
    static inline RunState<int> activePanels;

    static bool IsAnyPanelActive() { return *activePanels > 0; }
    /// Counts a panel that has just opened or closed.
    static void PanelUpdate(const GameUIPanel& panel);
};

}  // namespace Kit
