/*
 * Fills one row for each item of the reward, and on continue hides the rows and grants their items
 * at staggered delays. OnRewardsApplied follows when all the grants have ended. Items whose turn
 * has not come are held in owedItems_, from which both GrantInTurn and HandleDisabled take, so
 * that an item taken by one is not granted by the other.
 */
#include "match3/level/rewards/RewardScreen.hpp"

#include "framework/routines/ConcurrentRoutineRunner.hpp"
#include "match3/level/rewards/RewardItemDisplayer.hpp"
#include "platform/core/Lists.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"

using DrelkAssets::Utilities::ConcurrentRoutineRunner;

void RewardScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    UiScreen().onShow.Add(*this, &RewardScreen::OnShow);
    continueButton->onClick.Add(*this, &RewardScreen::ContinueButtonClickedEventHandler);
}

void RewardScreen::HandleDisabled() {
    // The list is emptied before the first grant, so a routine that still gets its turn finds
    // nothing left to take.
    for (const Ref<IRewardItem>& item : std::exchange(owedItems_, {})) {
        item->ApplyImmediate(Object().Position());
    }
}

void RewardScreen::SetReward(IReward& reward) {
    _reward = reward;
    const std::vector<Ref<IRewardItem>> items = reward.GetRewardItems();
    // Adds only the missing rows: with two at hand and five items, three are created.
    while (rewardItemDisplayers.size() < items.size()) {
        rewardItemDisplayers.emplace_back(Instantiate(*rewardItemDisplayerTemplate, rewardItemDisplayerParent.Get()));
    }
    for (int i = 0; i < Lists::Count(rewardItemDisplayers); ++i) {
        RewardItemDisplayer& row = *rewardItemDisplayers[i];
        row.Object().SetActive(Lists::HasIndex(items, i));
        if (Lists::HasIndex(items, i)) {
            row.SetRewardItem(*items[i]);
        }
    }
}

void RewardScreen::OnShow() {
    if (autoContinueDelay <= 0) {
        return;
    }
    RunAfter(autoContinueDelay, [this] {
        // A press has already deactivated the button, so the timer does not claim the reward a
        // second time.
        if (continueButton->Object().IsActiveSelf()) {
            ContinueButtonClickedEventHandler();
        }
    });
}

void RewardScreen::ContinueButtonClickedEventHandler() {
    continueButton->Object().SetActive(false);
    StartRoutine(ApplyRewards());
}

Routine RewardScreen::ApplyRewards() {
    const std::vector<Ref<IRewardItem>> items = _reward->GetRewardItems();
    // Must be filled before the routines run, as GrantInTurn grants only what it can remove from
    // here.
    owedItems_ = items;
    std::vector<Routine> grants;
    for (int i = 0; i < Lists::Count(items); ++i) {
        const Ref<RewardItemDisplayer> row = rewardItemDisplayers[i];
        // With an interval of 0.2, three items start after 0, 0.2 and 0.4 seconds.
        const float delay = rewardInterval * static_cast<float>(i);
        grants.push_back(Apply(delay, row, GrantInTurn(items[i], row->Icon().Position())));
    }
    co_await ConcurrentRoutineRunner::RunConcurrentRoutines(this, std::move(grants));
    OnRewardsApplied();
}

Routine RewardScreen::Apply(float delay, Ref<RewardItemDisplayer> row, Routine applyItem) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    row->Hide();
    co_await applyItem;
}

Routine RewardScreen::GrantInTurn(Ref<IRewardItem> item, Vector3 position) {
    // Removed before the grant begins, so disabling the screen halfway through does not grant the
    // item again.
    if (Lists::Remove(owedItems_, item)) {
        co_await item->Apply(position);
    }
}

Routine RewardScreen::Hide() {
    if (hideDelay > 0) {
        co_await Seconds(hideDelay);
    }
    UiScreen().Hide();
}
