/*
 * Draws the month's bar and its markers from the claim count when the component starts.
 */
#include "home/daily/MergeMenu_DailyRewardHelper.hpp"

#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "platform/ui/Image.hpp"

void MergeMenu_DailyRewardSlotProgress::Refresh() {
    // With 30 days in total and a marker at 7, six claims show the gift and seven the tick; at 30
    // claims the remainder is 0 and the gift returns.
    const bool isAhead = dailyRewardHolder->ClaimCount() % dailyRewardHolder->progressTotalDays < showDayNum;
    giftObject->SetActive(isAhead);
    claimedObject->SetActive(!isAhead);
}

void MergeMenu_DailyRewardHelper::HandleStarted() {
    constexpr float kBarDays = 30;
    fillBarImage->fillAmount = Math::Clamp01(dailyRewardHolder->ClaimCount() / kBarDays);
    for (const auto& marker : slotProgressList) {
        marker->Refresh();
    }
}
