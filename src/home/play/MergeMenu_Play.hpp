#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "shop/ads/AdServices.hpp"

class Button;
class HeartCalculatorScriptable;
class MergeAdScriptable;
class MergeEventHolderSciptable;
class PlayButtonPowerup;
class PlayMatch3HolderScriptable;
class PlayerCalculatorScriptable_Difficulty;

namespace HelpLevels {
class HelpLevelsData;
}

namespace Zyr::ScriptableValue {
class ScriptableScene;
}

/// The door to a level. Playing takes a heart and the chosen powerups; while a help level is due, the menu offers that
/// instead. Its companions draw their parts on `OnRefreshEvent`.
class MergeMenu_Play : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<Button> playButton;
    // These two stand in for `playButton` while an ad is on offer.
    Ref<Button> adButtonTwin;
    Ref<Button> playButtonTwin;
    // The help level's.
    Ref<Button> closeButton_special;
    Ref<Button> playButton_special;
    Ref<Button> skipButton_special;

    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    /// Raised each time the menu opens, after it has refreshed itself.
    Event<> OnRefreshEvent;
    Ref<Zyr::ScriptableValue::ScriptableScene> gameScene;
    std::vector<Ref<PlayButtonPowerup>> buttonPowerups;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<HeartCalculatorScriptable> heartCalculator;
    Ref<PlayerCalculatorScriptable_Difficulty> playerCalculatorSo_Difficulty;
    Ref<MergeAdScriptable> mergeAdSo;
    Ref<HelpLevels::HelpLevelsData> _helpLevelsData;
    Ref<Zyr::ScriptableValue::ScriptableScene> helpScene;

    bool IsHelpLevel() const;
    bool IsNormalLevel() const { return !IsHelpLevel(); }

    void MenuOpen() { AddWaitingToOpen(); }
    void MenuClose() { RemoveWaiting(); }
    /// Plays at once, and makes the next opening keep the chosen powerups.
    void ForceTutorialPlayLevel();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
    void MenuNextOpen() { AddWaitingToOpenNext(); }
    void PlayLevel();
    void PlayLevelWithAd();
    void PlayWithFreeBomb();
    void AskForHearts();
    void SkipHelpLevel();

    AdServiceRewarded _adServiceRewarded;
    bool isForcePlay = false;
};
