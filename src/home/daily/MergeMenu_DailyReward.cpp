/*
 * Decides whether a daily reward is due, shows the week and takes the claim. The launcher asks the
 * template first, then opens one reused copy through the queue. On opening, each slot is given its
 * place in the week; the main button then pays out, records the claim and closes after a delay.
 */
#include "home/daily/MergeMenu_DailyReward.hpp"

#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "home/daily/MergeMenu_DailyRewardSlotDay.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"

namespace {

constexpr int kFirstLevel = 3;
constexpr float kCloseDelay = 1;

}  // namespace

void MergeMenu_DailyReward::AwakeExtra() {
    mainButton->onClick.Add(*this, &MergeMenu_DailyReward::MainAction);
}

bool MergeMenu_DailyReward::CanShow() const {
    if (playMatch3Holder->GetLevelNum() < kFirstLevel || dailyRewardHolder->dayRewardList.empty()) {
        return false;
    }
    const DateTime today = DateTime::UtcNow().Date();
    const DateTime claimed = dailyRewardHolder->LastClaimDateTime().Date();
    Log::Info("MergeMenu_DailyReward CanShow  now.{}  saved.{}", today.ToString(), claimed.ToString());
    // Compares calendar dates, not elapsed hours: after a claim at 23:50 UTC the next is due at
    // midnight. If the clock is set back before the saved date, nothing is offered until it
    // catches up.
    return today > claimed;
}

void MergeMenu_DailyReward::OpenNowExtra() {
    // A second opening that was queued before the claim has nothing left to give.
    if (!CanShow()) {
        MenuClose();
        return;
    }
    _isClaimDone = false;
    Initialize();
}

void MergeMenu_DailyReward::Initialize() {
    for (int i = 0; i < Lists::Count(dailyRewardSlotList); ++i) {
        dailyRewardSlotList[i]->Refresh(i);
    }
}

void MergeMenu_DailyReward::MainAction() {
    // Stops a second tap from paying again while the menu waits to close.
    if (std::exchange(_isClaimDone, true)) {
        return;
    }
    for (const auto& slot : dailyRewardSlotList) {
        slot->OnClaim();
    }
    // Must follow the slots, which find today by the claim count. If a count of 2 rose to 3 first,
    // the slot for the next day would pay instead.
    dailyRewardHolder->OnRewardClaim();
    RunAfter(kCloseDelay, [this] { MenuClose(); });
}

void MenuMaster_DailyReward::CallOpenMenu() {
    // Asking the template avoids creating a menu that has nothing to offer.
    if (!menuPref->CanShow()) {
        return;
    }
    if (!currentMenuPref) {
        currentMenuPref = Instantiate(*menuPref, menuParent.Get());
    }
    currentMenuPref->MenuOpen();
}
