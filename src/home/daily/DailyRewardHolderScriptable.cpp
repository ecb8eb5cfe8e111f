/*
 * Supplies the rewards for a day index and records claims as a running count and a UTC time. The
 * count picks the reward and the time decides whether another claim is due, so OnRewardClaim
 * updates both.
 */
#include "home/daily/DailyRewardHolderScriptable.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedValues.hpp"

int DailyRewardHolderScriptable::ClaimCount() const {
    return saveIntDailyReward_ClaimCount->intValue();
}

DateTime DailyRewardHolderScriptable::LastClaimDateTime() const {
    return saveTimeDailyReward_LastClaim->TargetDateTime();
}

const std::vector<ShopResourceClass>& DailyRewardHolderScriptable::GetRewardInfoByDayIndex(int dayIndex) const {
    if (dayRewardList.empty()) {
        Fail("{} has no days", Name());
    }
    // The index must not be negative. With seven days in the list, index 9 gives 9 % 7 = 2, the
    // third day. The reference points into the list and lasts only while the list is unchanged.
    return dayRewardList.at(dayIndex % Lists::Count(dayRewardList)).resourList;
}

void DailyRewardHolderScriptable::OnRewardClaim() {
    // The time goes last because writing it flushes the store, which then holds the whole claim.
    IncreaseClaimCount();
    saveTimeDailyReward_LastClaim->SetTargetDateTime(DateTime::UtcNow());
}

void DailyRewardHolderScriptable::IncreaseClaimCount() {
    saveIntDailyReward_ClaimCount->SetIntValue(ClaimCount() + 1);
    Log::Info("DailyReward. CalimCount.{}", ClaimCount());
}

void DailyRewardHolderScriptable::RewindSavedDate() {
    // Only the date moves; the claim count stays, so the next claim carries on with the following
    // day's reward. Repeated calls go back one more day each.
    saveTimeDailyReward_LastClaim->SetTargetDateTime(LastClaimDateTime().AddDays(-1));
    Log::Info("DailyReward. LastDate.{}", LastClaimDateTime().ToString());
}
