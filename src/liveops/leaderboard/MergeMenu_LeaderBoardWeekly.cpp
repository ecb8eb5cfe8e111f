/*
 * Lets the player claim a finished week and fills the menu with the ranking. Opening the menu
 * raises an event, on which the graphic component draws the rows, the player's own row, the timer
 * and the week. The main button leads to the claim, which pays the reward, moves the data on to
 * the new week and closes the menu.
 */
#include "liveops/leaderboard/MergeMenu_LeaderBoardWeekly.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "framework/utilities/ShownTime.hpp"
#include "home/views/Children.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "liveops/leaderboard/LeaderBoardWeeklyScriptable.hpp"
#include "liveops/ranks/LiveOpsRankItem.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "services/wallet/TextHolderScriptable.hpp"

namespace {

/// A week is shown by the date of its first day, in the reader's calendar; an id that names no date, as it was given.
std::string ShownWeek(const std::string& weekId) {
    const std::optional<DateTime> firstDay = DateTime::ParseExact(weekId, kWeekIdPattern);
    return firstDay ? ShownTime::Date(*firstDay) : weekId;
}

}  // namespace

MergeMenu_LeaderBoardWeekly& MergeMenu_LeaderBoardWeekly::Create(SceneObject& parent) const {
    return Instantiate(*this, &parent);
}

void MergeMenu_LeaderBoardWeekly::AwakeExtra() {
    mainButton->onClick.Add(*this, &MergeMenu_LeaderBoardWeekly::FinishAction);
    closeButton->onClick.Add(*this, &MergeMenu_LeaderBoardWeekly::MenuClose);
}

void MergeMenu_LeaderBoardWeekly::FinishAction() {
    // The device's clock alone pays nothing: the backend has to confirm the final ranking.
    if (!weeklySo->IsWeekFinished_DataBase()) {
        ToastManager::TryShowToast(textHolder->noInternetToast);
        weeklySo->CallApi();
        return;
    }
    // The rank has to be read before OnFinish, which resets it to 1 for the new week; read
    // afterwards, it would pay the first place. A rank without a reward grants nothing, but the
    // week is still left.
    if (const LiveOpsRankRewardData* reward = weeklySo->TryGetRankReward(weeklySo->LastResponse().playerRank)) {
        reward->Grant(*resourceHolder);
    }
    weeklySo->OnFinish();
    MenuClose();
}

void MergeMenu_LeaderBoardWeekly_Graphic::HandleCreated() {
    menu->OnOpenEvent.Add(*this, &MergeMenu_LeaderBoardWeekly_Graphic::RefreshGraphic);
}

void MergeMenu_LeaderBoardWeekly_Graphic::HandleDisabled() {
    menu->OnOpenEvent.RemoveAll(*this);
}

void MergeMenu_LeaderBoardWeekly_Graphic::RefreshGraphic() {
    // The exchange returns the old value: false on the first opening, which fills the menu, and
    // true on later ones, which leave it as it is.
    if (std::exchange(_isRefreshed, true)) {
        return;
    }
    ShowRows(*rankingParent, weeklySo->ParticipantDatas);
    RefreshGraphic_Solo();
    // True as soon as either the clock or the backend says so. The main button can therefore show
    // before a claim is possible, and FinishAction then asks the backend again.
    const bool isFinished = weeklySo->IsWeekFinished();
    mainButtonObject->SetActive(isFinished);
    playButtonObject->SetActive(!isFinished);

    const auto& week = weeklySo->LastResponse();
    timerDisplayer->OnShowEnable(week.FinishUtc(), /*isClockVersion=*/false);
    weekText->text = ShownWeek(week.currentWeekId);
}

void MergeMenu_LeaderBoardWeekly_Graphic::RefreshGraphic_Solo() {
    ShowRows(*soloRankParent, {weeklySo->SoloPlayerData});
}

void MergeMenu_LeaderBoardWeekly_Graphic::ShowRows(SceneObject& parent,
                                                   const std::vector<LiveOpsParticipant>& participants) {
    // Old rows go first, so that filling a parent again does not list anyone twice.
    DestroyChildren(parent);
    // Captures the board itself and not this component, so the function does not depend on the
    // component's lifetime.
    const auto rewardOf = [board = weeklySo](int rank) { return board->TryGetRankReward(rank); };
    for (const LiveOpsParticipant& participant : participants) {
        rankItem->Create(parent, participant, participant->index, rewardOf);
    }
}
