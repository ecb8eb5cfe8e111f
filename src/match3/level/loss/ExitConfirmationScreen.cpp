/*
 * Runs the dialogue about giving up. Showing it pauses the game and restarts the warnings, and
 * each press of the quit button moves on to the next one until none is left and the loss becomes
 * final. Both answers end in hiding the screen.
 */
#include "match3/level/loss/ExitConfirmationScreen.hpp"

#include "framework/screens/GameStateManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Button.hpp"

using namespace DrelkAssets::GameManagement;

void ExitConfirmationScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    UiScreen().onShow.Add(*this, &ExitConfirmationScreen::OnShow);
    UiScreen().onHide.Add(*this, &ExitConfirmationScreen::OnHide);
    quitButton->onClick.Add(*this, &ExitConfirmationScreen::QuitButtonClickEventHandler);
}

void ExitConfirmationScreen::OnShow() {
    isAnswered_ = false;
    GameStateManager::Instance->SetGameState(GameStateEnum::paused);
    prompts_.Restart(*promptDataProvider);
    prompts_.TryShowNext(*promptParent);
}

/// After a quit this is refused: a lost level stays lost.
void ExitConfirmationScreen::OnHide() {
    GameStateManager::Instance->SetGameState(GameStateEnum::playing);
}

void ExitConfirmationScreen::Resume() {
    if (!std::exchange(isAnswered_, true)) {
        UiScreen().Hide();
    }
}

void ExitConfirmationScreen::QuitButtonClickEventHandler() {
    // With two warnings, OnShow puts up the first, one press brings the second, and the next press
    // finds none and goes on to the loss.
    if (isAnswered_ || prompts_.TryShowNext(*promptParent)) {
        return;
    }
    isAnswered_ = true;
    if (auto* runner = Scenes::Find<Match3Runner>()) {
        runner->FinalizeLoss();
    } else {
        GameStateManager::Instance->SetGameState(GameStateEnum::lose);
    }
    // Comes after the loss, because OnHide asks for the playing state.
    UiScreen().Hide();
}
