#pragma once

#include "platform/scene/Component.hpp"

class ScriptableEvent;
class Animator;

namespace DrelkAssets::UiScreenSystem {

/// One screen of the interface: a content object that is shown and hidden.
class UiScreen : public Component {
public:
    Ref<SceneObject> content;
    // Optional assets that show and hide the screen when they are raised.
    Ref<ScriptableEvent> showEvent;
    Ref<ScriptableEvent> hideEvent;
    Event<> onShow;
    Event<> onHide;
    /// Optional. With it, hiding sets the trigger "Hide", whose clip must end by calling `OnHidden`.
    Ref<::Animator> animator;

    ::Animator* Animator() const { return animator.Get(); }
    bool IsShown() const { return content->IsActiveSelf(); }

    virtual void Show();
    virtual void Hide();
    void OnHidden();

    void HandleCreated() override;
};

/// The base of the components that give the screen on their object its behaviour.
class UiScreenImpl : public Component {
public:
    UiScreenSystem::UiScreen& UiScreen() const { return *screen_; }

    void HandleCreated() override { screen_ = Object().Find<UiScreenSystem::UiScreen>(); }

private:
    Ref<UiScreenSystem::UiScreen> screen_;
};

}  // namespace DrelkAssets::UiScreenSystem
