#pragma once

#include "framework/notifications/NotificationScheduler.hpp"

namespace Kit {

class OfflineRewardData;

/// Reminds the player, as the game goes to the background, that the offline reward will be full once the longest
/// paid time has passed; only while some reward would then give something.
class NotificationScheduler_OfflineReward final : public DrelkAssets::Notification::NotificationScheduler {
public:
    Ref<OfflineRewardData> rewardData;
    /// "Your offline reward is ready"
    LocalizedString title = "Kit/OfflineReward/NotificationTitle";
    /// "Come collect it!"
    LocalizedString body = "Kit/OfflineReward/NotificationBody";

protected:
    void SchedulingEventHandler() override;
};

}  // namespace Kit
