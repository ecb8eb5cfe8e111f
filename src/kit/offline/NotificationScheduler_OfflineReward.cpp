/*
 * Schedules one notification for maxDuration minutes from now, provided that some reward's count
 * at the full ratio is above 0; an empty reward list schedules nothing.
 */
#include "kit/offline/NotificationScheduler_OfflineReward.hpp"

#include "kit/offline/OfflineReward.hpp"

#include <algorithm>

namespace Kit {

void NotificationScheduler_OfflineReward::SchedulingEventHandler() {
    constexpr float kFull = 1;
    const bool paysWhenFull = std::ranges::any_of(
        rewardData->rewards, [](const Ref<OfflineReward>& reward) { return reward->GetCount(kFull) > 0; });
    if (paysWhenFull) {
        manager->ScheduleNotification(title.Translate(), body.Translate(),
                                      DateTime::Now().AddMinutes(rewardData->maxDuration));
    }
}

}  // namespace Kit
