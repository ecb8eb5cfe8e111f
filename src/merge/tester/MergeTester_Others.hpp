#pragma once

#include "platform/scene/Component.hpp"

#include <array>

class Button;
class DailyRewardHolderScriptable;
class Image;
class LiveOpsScriptable_HyperRush;
class MergeSceneHelper_LevelJumper;
class Sprite;

/// The testers' buttons that move the game's progress and clocks, switch the log, and wipe the save.
class MergeTester_Others : public Component {
public:
    Ref<Button> resetButton;
    Ref<Button> levelIncreaseButton;
    Ref<DailyRewardHolderScriptable> dailyRewardHolder;
    Ref<Button> rewaindDailyRewardButton;
    Ref<Button> IncreaseDailyRewardClaimCountButton;
    /// For logging off, and on.
    std::array<Ref<Sprite>, 2> buttonSprites;
    Ref<Button> logButton;
    Ref<Image> logButtonImage;
    Ref<MergeSceneHelper_LevelJumper> levelJumper;
    Ref<LiveOpsScriptable_HyperRush> liveOpsSo_HyperRush;
    Ref<Button> hyperRushReduceActiveTimeButton;
    Ref<Button> hyperRushNextDayButton;

    void HandleEnabled() override { RefreshLogButton(); }
    void HandleStarted() override;

private:
    void ResetGame();
    void IncreaseLevel();
    void ToggleLog();
    void RefreshLogButton();
};
