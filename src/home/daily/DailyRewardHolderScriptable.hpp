#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Assets.hpp"
#include "services/wallet/ShopResourceClass.hpp"

class SaveIntScriptable;
class SaveTimeScriptable;

/// The cycle of daily rewards, and the saved record of the player's claims.
class DailyRewardHolderScriptable : public Asset {
public:
    static constexpr int kWeekDays = 7;

    /// Repeats after its last day.
    std::vector<ShopResourceGroupClass> dayRewardList;
    Ref<SaveIntScriptable> saveIntDailyReward_ClaimCount;
    Ref<SaveTimeScriptable> saveTimeDailyReward_LastClaim;
    int progressTotalDays = 30;

    int ClaimCount() const;
    DateTime LastClaimDateTime() const;
    /// The list must not be empty.
    const std::vector<ShopResourceClass>& GetRewardInfoByDayIndex(int dayIndex) const;

    void OnRewardClaim();
    void IncreaseClaimCount();
    /// For testers: makes the last claim a day older.
    void RewindSavedDate();
};
