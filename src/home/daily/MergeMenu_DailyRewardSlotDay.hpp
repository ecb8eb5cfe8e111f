#pragma once

#include "home/rewards/RewardFlyEnum.hpp"
#include "platform/scene/Component.hpp"

class Animator;
class CanvasGroup;
class DailyRewardHolderScriptable;
class LocalizationParameters;
class ResourceHolderScriptable;
class RewardMaster_FlyObjectPref;

/// One day of the week of rewards: a past day shows what it gave, today shines, and a day to come shows its number.
class MergeMenu_DailyRewardSlotDay : public Component {
public:
    /// With the states "IdleShow", "IdleHide" and "Show".
    Ref<Animator> _animator;
    Ref<DailyRewardHolderScriptable> dailyRewardHolder;
    /// With the parameter "NUM".
    Ref<LocalizationParameters> dayNumParams;
    Ref<RewardMaster_FlyObjectPref> resourcePref;
    Ref<SceneObject> resourceParent;
    Ref<CanvasGroup> rewardCanvas;
    Ref<ResourceHolderScriptable> resourceHolder;

    void Refresh(int indexInWeek);
    /// Grants today's rewards, if this is today.
    void OnClaim();

private:
    /// Counted from the very first claim.
    int DayIndex() const;
    bool IsToday() const;
    void GetRewardInfoAndShow(RewardFlyEnum kind);

    int slotIndex = 0;
};
