#pragma once

#include "framework/screens/UiScreen.hpp"
#include "match3/level/loss/LoseConfirmationChain.hpp"

class Button;

/// Pauses the level, and lets the player quit it after every warning that applies.
class ExitConfirmationScreen final : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    Ref<Button> quitButton;
    /// Must hold a warning that always applies.
    Ref<LoseConfirmationPromptDataProvider> promptDataProvider;
    Ref<SceneObject> promptParent;

    /// Goes back to the level.
    void Resume();

    void HandleCreated() override;

private:
    void OnShow();
    void OnHide();
    void QuitButtonClickEventHandler();

    LoseConfirmationChain prompts_;
    /// The buttons are still there while the screen fades, but only the first answer counts.
    bool isAnswered_ = false;
};
