#pragma once

#include "framework/screens/UiScreen.hpp"

class Button;
class Match3Runner;

/// Celebrates a level whose goals are reached. The finish bonus waits for its entrance, and its button skips the bonus.
class LevelCompletedScreen final : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    int requiredLevelForSkip = 0;
    /// Raised once, with whether the player has come far enough to skip.
    Event<bool> skipButtonSetActive;
    Ref<Button> skipButton;

    /// The screen's entrance must end by calling this.
    void AnimationFinishedEventHandler();

    void HandleCreated() override;

private:
    void WinningEventHandler();
    void WinEventHandler();
    void SkipButtonClickedEventHandler();

    Ref<Match3Runner> runner;
};
