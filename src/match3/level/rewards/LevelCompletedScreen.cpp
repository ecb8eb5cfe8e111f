/*
 * Holds back the runner's finish powerups while the screen makes its entrance. Winning closes that
 * gate and shows the screen, the end of the entrance or the skip button opens it, and Win hides
 * the screen.
 */
#include "match3/level/rewards/LevelCompletedScreen.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Button.hpp"

void LevelCompletedScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    skipButton->onClick.Add(*this, &LevelCompletedScreen::SkipButtonClickedEventHandler);
    skipButtonSetActive.Raise(PlayMatch3HolderScriptable::Instance().GetLevelNum() >= requiredLevelForSkip);
    runner = Scenes::Find<Match3Runner>();
    runner->Winning.Add(*this, &LevelCompletedScreen::WinningEventHandler);
    runner->Win.Add(*this, &LevelCompletedScreen::WinEventHandler);
}

void LevelCompletedScreen::WinningEventHandler() {
    runner->SetCanApplyFinishPowerups(false);
    UiScreen().Show();
}

void LevelCompletedScreen::AnimationFinishedEventHandler() {
    runner->SetCanApplyFinishPowerups(true);
}

void LevelCompletedScreen::SkipButtonClickedEventHandler() {
    // The button may be pressed before the entrance has ended, so the gate is opened here as well;
    // otherwise it could stay closed.
    runner->SetCanApplyFinishPowerups(true);
    runner->SetSkipFinishPowerups(true);
    UiScreen().Hide();
}

void LevelCompletedScreen::WinEventHandler() {
    UiScreen().Hide();
}
