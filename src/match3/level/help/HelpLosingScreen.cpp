/*
 * Listens for the runner's `Losing` event, shows the optional first screen, and then lets one of
 * three buttons decide. Retry puts up a new board and stays in the scene. Skip marks the help
 * level as done, while close reports the loss and leaves the progress as it was; both then load
 * the main scene.
 */
#include "match3/level/help/HelpLosingScreen.hpp"

#include "home/loading/LoadingSceneHelper.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "match3/level/help/LevelRunner.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

void HelpLosingScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    levelRunner = Scenes::Find<HelpLevels::LevelRunner>();
    levelRunner->Losing.Add(*this, &HelpLosingScreen::OnLosing);
    retryButton->onClick.Add(*this, &HelpLosingScreen::OnRetryButtonClicked);
    skipButton->onClick.Add(*this, &HelpLosingScreen::OnSkipButtonClicked);
    closeButton->onClick.Add(*this, &HelpLosingScreen::OnCloseButtonClicked);
    if (beforeScreen) {
        beforeScreen->onHide.Add(*this, &HelpLosingScreen::Ask);
    }
    levelBanner->sprite = data->GetCurrentLevel().Banner();
}

void HelpLosingScreen::OnLosing() {
    if (beforeScreen) {
        beforeScreen->Show();
    } else {
        Ask();
    }
}

void HelpLosingScreen::Ask() {
    // Without this reset the buttons would do nothing after a retry that is lost again, as the
    // earlier answer would still count.
    isAnswered_ = false;
    UiScreen().Show();
}

void HelpLosingScreen::OnRetryButtonClicked() {
    if (TryTakeAnswer()) {
        UiScreen().Hide();
        levelRunner->RerunMatch3();
    }
}

void HelpLosingScreen::OnSkipButtonClicked() {
    if (TryTakeAnswer()) {
        UiScreen().Hide();
        data->SkipHelpLevel();
        LoadingSceneHelper::LoadAsyncWithFadeIn(*mainScene);
    }
}

void HelpLosingScreen::OnCloseButtonClicked() {
    if (TryTakeAnswer()) {
        levelRunner->FinalizeLoss();
        UiScreen().Hide();
        LoadingSceneHelper::LoadAsyncWithFadeIn(*mainScene);
    }
}
