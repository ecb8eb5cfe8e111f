/*
 * Runs the menu from which a level starts. Each opening settles the difficulty and the powerup
 * choice, then raises the refresh event on which the companion components draw themselves. Plain,
 * forced and ad-rewarded play all meet in PlayLevel, which takes the heart before it spends
 * powerups and loads the game scene. The help level's play button loads its own scene and goes
 * through none of this.
 */
#include "home/play/MergeMenu_Play.hpp"

#include "framework/values/ScriptableValue.hpp"
#include "home/loading/LoadingSceneHelper.hpp"
#include "home/play/PlayButtonPowerup.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/ui/Button.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "shop/ads/AdWatchedInfo.hpp"
#include "shop/ads/MergeAdScriptable.hpp"

void MergeMenu_Play::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_Play::MenuClose);
    playButton->onClick.Add(*this, &MergeMenu_Play::PlayLevel);
    playButtonTwin->onClick.Add(*this, &MergeMenu_Play::PlayLevel);
    adButtonTwin->onClick.Add(*this, &MergeMenu_Play::PlayLevelWithAd);

    closeButton_special->onClick.Add(*this, &MergeMenu_Play::MenuClose);
    playButton_special->onClick.Add(*this, [this] { LoadingSceneHelper::LoadAsyncWithFadeIn(*helpScene); });
    skipButton_special->onClick.Add(*this, &MergeMenu_Play::SkipHelpLevel);
}

void MergeMenu_Play::HandleEnabled() {
    eventHolder->CallMenuOpenEventPlay.Add(*this, &MergeMenu_Play::MenuNextOpen);
    eventHolder->CallMenuCloseEventPlay.Add(*this, &MergeMenu_Play::MenuClose);
}

void MergeMenu_Play::HandleDisabled() {
    eventHolder->CallMenuOpenEventPlay.RemoveAll(*this);
    eventHolder->CallMenuCloseEventPlay.RemoveAll(*this);
}

bool MergeMenu_Play::IsHelpLevel() const {
    return _helpLevelsData->HasHelpLevel();
}

void MergeMenu_Play::OpenNowExtra() {
    playerCalculatorSo_Difficulty->TrySetLevelDifficulty();
    // The exchange reads the flag and clears it in one go, so a forced play spares the selection
    // for a single opening.
    if (!std::exchange(isForcePlay, false)) {
        playMatch3Holder->ResetDataSelection();
    }
    // This follows the reset because StartRefresh switches on powerups whose timer is running and
    // draws the choice as it then stands.
    for (const auto& powerup : buttonPowerups) {
        powerup->StartRefresh();
    }

    const bool offersAd = mergeAdSo->CanUseRewardedAds(AdEnum::RewardedPlayMenu);
    playButton->Object().SetActive(!offersAd);
    playButtonTwin->Object().SetActive(offersAd);
    adButtonTwin->Object().SetActive(offersAd);
    OnRefreshEvent.Raise();
}

void MergeMenu_Play::ForceTutorialPlayLevel() {
    // PlayLevel does not clear this flag; it stays set until the next opening uses it up.
    isForcePlay = true;
    PlayLevel();
}

void MergeMenu_Play::PlayLevel() {
    // The heart comes first, so a refusal leaves the chosen powerups unspent.
    if (!heartCalculator->TryUseHeart()) {
        AskForHearts();
        return;
    }
    playMatch3Holder->UsePowerups();
    playMatch3Holder->OnStartLevel();
    LoadingSceneHelper::LoadAsyncWithFadeIn(*gameScene);
}

void MergeMenu_Play::PlayLevelWithAd() {
    // This only checks for a heart. PlayLevel takes it once the reward callback has run.
    if (!heartCalculator->HasHeart()) {
        AskForHearts();
        return;
    }
    _adServiceRewarded.TryShowRewardedAd([self = Ref<MergeMenu_Play>(*this)] { self->PlayWithFreeBomb(); }, {});
}

void MergeMenu_Play::PlayWithFreeBomb() {
    // The bomb has to be in place before PlayLevel, which starts the level. The assignment
    // replaces whatever extras were listed before.
    playMatch3Holder->extraPowerUps = {ShopEnum::PowerUpBomb};
    mergeAdSo->SendRewardReceivedToast();
    mergeAdSo->OnRewardedWatched(AdEnum::RewardedPlayMenu);
    PlayLevel();
}

void MergeMenu_Play::AskForHearts() {
    eventHolder->CallMenuOpenEventHeartRefill.Raise();
    MenuClose();
}

void MergeMenu_Play::SkipHelpLevel() {
    _helpLevelsData->SkipHelpLevel();
    eventHolder->OnSkipHelpLevelEvent.Raise();
    MenuClose();
}
