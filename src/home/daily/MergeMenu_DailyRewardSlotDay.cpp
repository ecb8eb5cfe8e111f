/*
 * Shows one day of the current week and pays its rewards if that day is today. A slot stores only
 * its place in the week; past, today and future follow from comparing its day index with the claim
 * count. Refresh must run before OnClaim, because it sets the place and creates the pictures from
 * which the claimed rewards fly.
 */
#include "home/daily/MergeMenu_DailyRewardSlotDay.hpp"

#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "home/views/Children.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Layout.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopResourceClass.hpp"

int MergeMenu_DailyRewardSlotDay::DayIndex() const {
    const int claims = dailyRewardHolder->ClaimCount();
    // Rounds the claims down to a whole week and adds the slot. With 9 claims, 9 - 2 = 7 starts
    // the week, so slot 2 has index 9 and is today, while slot 4 has index 11 and is still to
    // come.
    return claims - claims % DailyRewardHolderScriptable::kWeekDays + slotIndex;
}

bool MergeMenu_DailyRewardSlotDay::IsToday() const {
    return DayIndex() == dailyRewardHolder->ClaimCount();
}

void MergeMenu_DailyRewardSlotDay::Refresh(int indexInWeek) {
    slotIndex = indexInWeek;
    DestroyChildren(*resourceParent);
    // Undoes the hiding done by OnClaim, as the same slot may be shown again on a later day.
    rewardCanvas->alpha = 1;
    dayNumParams->Set("NUM", slotIndex + 1);

    if (DayIndex() < dailyRewardHolder->ClaimCount()) {
        GetRewardInfoAndShow(RewardFlyEnum::None);
        _animator->Play("IdleShow");
    } else if (IsToday()) {
        GetRewardInfoAndShow(RewardFlyEnum::ShineInPlace);
        _animator->Play("Show");
    } else {
        // A day to come gets no reward pictures at all, only its number and the hidden state.
        _animator->Play("IdleHide");
    }
}

void MergeMenu_DailyRewardSlotDay::GetRewardInfoAndShow(RewardFlyEnum kind) {
    for (const ShopResourceClass& reward : dailyRewardHolder->GetRewardInfoByDayIndex(DayIndex())) {
        resourcePref->Create(resourceParent.Get()).SetInfo_IdleInPos(reward, resourceParent->Position(), kind);
    }
    // Done after all the pictures are in; OnClaim later reads their positions.
    Layout::Rebuild(*resourceParent);
    Log::Info("DailyReward.  slotIndex.{}  dayIndex.{}", slotIndex, DayIndex());
}

void MergeMenu_DailyRewardSlotDay::OnClaim() {
    if (!IsToday()) {
        return;
    }
    const std::vector<ShopResourceClass>& rewards = dailyRewardHolder->GetRewardInfoByDayIndex(DayIndex());
    for (int i = 0; i < Lists::Count(rewards); ++i) {
        resourceHolder->AddAmount(rewards[i].type, rewards[i].count, rewards[i].minutes);
        // Child i is the picture of reward i, since they were created in list order. A missing
        // picture or reward master costs only the effect, as the amount has already been added.
        if (RewardMaster::instance && i < resourceParent->ChildCount()) {
            RewardMaster::instance->GetRewardMasterFly().ShowRewardsInPos(
                rewards[i], resourceParent->Child(i).Position(), RewardFlyEnum::ShineAndFade);
        }
    }
    // Hides the resting pictures while the flying ones shine and fade in their place.
    rewardCanvas->alpha = 0;
}
