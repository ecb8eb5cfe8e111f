/*
 * Shows the reward when the runner raises `Win`, and loads the main scene once the screen hides.
 * `LevelRunner` records the win before it raises the event, so the progress is stored by then.
 */
#include "match3/level/help/HelpWinRewardScreen.hpp"

#include "home/loading/LoadingSceneHelper.hpp"
#include "match3/level/help/LevelRunner.hpp"
#include "platform/scene/Scenes.hpp"

void HelpWinRewardScreen::HandleCreated() {
    RewardScreen::HandleCreated();
    UiScreen().onHide.Add(*this, &HelpWinRewardScreen::OnHide);
    const Ref<HelpLevels::LevelRunner> runner = Scenes::Find<HelpLevels::LevelRunner>();
    runner->Win.Add(*this, &HelpWinRewardScreen::OnWin);
}

void HelpWinRewardScreen::OnWin() {
    SetReward(*reward);
    UiScreen().Show();
}

void HelpWinRewardScreen::OnHide() {
    LoadingSceneHelper::LoadAsyncWithFadeIn(*mainScene);
}
