#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

class SceneObject;

namespace Kit {

class GameUIPanel;
class PanelEvent;

/// Lets a panel event open and close the panel on its own object, while this is enabled.
class UIPanelEventConnector final : public Component {
public:
    Ref<PanelEvent> panelEvent;
    /// The panel on the same object, found when this is created.
    Ref<GameUIPanel> uiPanel;

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;
    void Disconnect();
};

/// Keeps the pointer from what lies below, while it is enabled, through the invisible pointer catcher on its object.
class UiBlocker final : public Component {
public:
    bool enabledByDefault = false;

    /// False, and left alone, where the object has no pointer catcher.
    bool IsEnabled() const;
    void SetIsEnabled(bool isEnabled);
    void Enable() { SetIsEnabled(true); }
    void Disable() { SetIsEnabled(false); }

private:
    void HandleCreated() override { SetIsEnabled(enabledByDefault); }
};

/// A button that opens and closes what it holds, closed at first.
class SettingBtn final : public Component {
public:
    Ref<SceneObject> content;

    void OnClick();

private:
    void HandleStarted() override;
};

/// Marks the object that holds a scene's developer tools.
class UiTools final : public Component {};
/// Marks the object from which screenshots of a scene are taken.
class ScreenShot final : public Component {};

}  // namespace Kit
