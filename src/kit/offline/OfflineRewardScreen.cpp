/*
 * Reckons the time away once at the start, then both decides whether to show and pays by that same
 * ratio. The run-wide hasShown limits the offer, while hasApplied guards the payment of a show.
 * Showing and hiding go through the implementation found on the same object.
 */
#include "kit/offline/OfflineRewardScreen.hpp"

#include "kit/offline/OfflineReward.hpp"
#include "kit/offline/OfflineRewardTimeManager.hpp"
#include "kit/panels/GameUIPanel.hpp"
#include "platform/core/Math.hpp"

#include <algorithm>

namespace Kit {

void OfflineRewardScreen::HandleCreated() {
    screenImpl = Object().Find<OfflineRewardScreenImpl>();
    OfflineRewardTimeManager::Init();
}

void OfflineRewardScreen::HandleStarted() {
    // Must come before TryShow, which judges by both values. With a longest time of 120 minutes,
    // 30 away give a ratio of 0.25 and 240 give 1.
    offlineDuration_ = OfflineRewardTimeManager::GetOfflineDuration();
    // A longest time of 0 pays all at once, rather than dividing by it.
    offlineRatio_ = Math::Progress(static_cast<float>(offlineDuration_.TotalMinutes()),
                                   static_cast<float>(rewardData->maxDuration));
    if (tryShowOnStart) {
        TryShow();
    }
}

const std::vector<Ref<OfflineReward>>& OfflineRewardScreen::Rewards() const {
    return rewardData->rewards;
}

bool OfflineRewardScreen::HasReward() const {
    // Exactly the least duration is enough.
    if (offlineDuration_ < TimeSpan::FromMinutes(rewardData->minDuration)) {
        return false;
    }
    // A long enough absence can still round to nothing: a linear most of 3 at a ratio of 0.125
    // gives 0.
    return std::ranges::any_of(
        Rewards(), [this](const Ref<OfflineReward>& reward) { return reward->GetCount(offlineRatio_) > 0; });
}

bool OfflineRewardScreen::TryShow() {
    if (*hasShown) {
        return false;
    }
    *hasShown = true;
    if (!HasReward()) {
        return false;
    }
    hasApplied = false;
    // Raised before the panel shows, so that listeners can fill in its contents first.
    ScreenShowing.Raise();
    screenImpl->Show();
    return true;
}

void OfflineRewardScreen::ApplyReward() {
    if (hasApplied) {
        return;
    }
    // Set before the event and the payments, so that a listener that claims again meanwhile is
    // turned away.
    hasApplied = true;
    RewardApplying.Raise();
    // A copy, as a reward's payment may change what the list holds.
    const std::vector<Ref<OfflineReward>> rewards = Rewards();
    for (const Ref<OfflineReward>& reward : rewards) {
        reward->Apply(offlineRatio_);
    }
    RewardApplied.Raise();
}

void OfflineRewardScreen::ApplyReward(float delay) {
    if (hasApplied) {
        return;
    }
    // Set here rather than in the routine, so that a second claim during the pauses pays nothing.
    hasApplied = true;
    StartRoutine(ApplyRewardOverTime(delay));
}

Routine OfflineRewardScreen::ApplyRewardOverTime(float delay) {
    RewardApplying.Raise();
    const std::vector<Ref<OfflineReward>> rewards = Rewards();
    for (const Ref<OfflineReward>& reward : rewards) {
        reward->Apply(offlineRatio_);
        // The last reward is followed by a pause too: three rewards at 0.5 seconds raise
        // RewardApplied after about 1.5.
        if (delay > 0) {
            co_await Seconds(delay);
        }
    }
    RewardApplied.Raise();
}

void OfflineRewardScreen::Hide() {
    screenImpl->Hide();
}

TimeSpan OfflineRewardScreen::GetMaxDuration() const {
    return TimeSpan::FromMinutes(rewardData->maxDuration);
}

void OfflineRewardScreenImpl::HandleCreated() {
    rewardScreen = Object().Find<OfflineRewardScreen>();
}

void OfflineRewardScreenImpl_GameUIPanel::HandleCreated() {
    OfflineRewardScreenImpl::HandleCreated();
    uiPanel = Object().Find<GameUIPanel>();
}

void OfflineRewardScreenImpl_GameUIPanel::Show() {
    uiPanel->Show();
}

void OfflineRewardScreenImpl_GameUIPanel::Hide() {
    uiPanel->Hide();
}

}  // namespace Kit
