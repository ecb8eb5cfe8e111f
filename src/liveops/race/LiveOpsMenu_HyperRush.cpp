/*
 * Shows the standings and, once the race is over, pays the prize. Each opening redraws the rows
 * and buttons through the graphic and sets the timer; `OnFinishedButtonClicked` grants the reward,
 * reports the result and hides the event, in that order.
 */
#include "liveops/race/LiveOpsMenu_HyperRush.hpp"

#include "framework/prefs/PrefTime.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "services/analytics/AnalyticsManager.hpp"

void LiveOpsMenu_HyperRush::AwakeExtra() {
    LiveOpsMenuBase::AwakeExtra();
    playButton->OnClickExtraEvent.Add(*this, &LiveOpsMenu_HyperRush::OnClickPlayButton);
    finishedButton->onClick.Add(*this, &LiveOpsMenu_HyperRush::OnFinishedButtonClicked);
}

void LiveOpsMenu_HyperRush::OnOpenRefreshMenu() {
    liveOpsGraphic->RefreshGraphic();
    SetTimer();
}

void LiveOpsMenu_HyperRush::SetTimer() {
    timerDisplayer->OnShowEnable(liveOpsSO->TimeFinishAt().TargetUtc(), /*isClockVersion=*/false);
}

void LiveOpsMenu_HyperRush::OnFinishedButtonClicked() {
    // Read once before the state changes, so the prize and the tracked event use the same rank. A
    // rank without a prize skips the grant but still finishes the race.
    const int rank = liveOpsSO->PlayerRank();
    if (const LiveOpsRankRewardData* reward = liveOpsSO->TryGetRankReward(rank)) {
        reward->Grant(*resourceHolder);
    }
    liveOpsSO->SendFinishDataToDataBase();
    liveOpsSO->ChangeState(LiveOpsState::Hidden);
    DrelkAssets::Analytics::AnalyticsManager::TrackDesignEvent(
        fmt::format("LiveOps:{}:FinishRank_{}", liveOpsSO->LiveOpsId(), rank));
    MenuClose();
}

void LiveOpsMenu_HyperRushGraphic::RefreshGraphic() {
    // Puts the rows in the order of the scores last shown, from which `RankSortAnimation` then
    // moves them to the present ones.
    SortByScore_Start();
    RefreshGraphic_Buttons();
    RankSortAnimation();
    // After the rows have changed places, or the first prize would hang on whoever led last time.
    RefreshGraphic_OnFirstOpen();
}

void LiveOpsMenu_HyperRushGraphic::RefreshGraphic_Buttons() {
    const bool isRunning = liveOpsSo->IsActiveState();
    playButtonObject->SetActive(isRunning);
    closeButtonObject->SetActive(isRunning);
    finishedButtonObject->SetActive(!isRunning);
}

void LiveOpsMenu_HyperRushGraphic::RefreshGraphic_OnFirstOpen() {
    const LiveOpsState state = liveOpsSo->CurrentState();
    // Despite the method's name, a finished or expired race shows the top prize on every opening.
    if (menu->IsFirstTimeOpen() || state == LiveOpsState::Finished || state == LiveOpsState::Expired) {
        ShowTopReward();
    }
}
