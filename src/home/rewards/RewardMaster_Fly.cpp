/*
 * Creates reward icons from one template and starts them. Batches and single rewards at a position
 * show first and later leave for the HUD by themselves, while ShowRewardsInPosToPos starts a
 * flight to a given point straight away. The single-icon methods hand the icon back so that the
 * caller can still adjust it.
 */
#include "home/rewards/RewardMaster_Fly.hpp"

#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Backdrop.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "home/views/Children.hpp"
#include "platform/core/Lists.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

void RewardMaster_Fly::HandleCreated() {
    DestroyChildren(*flyParent);
}

void RewardMaster_Fly::ShowRewards(const std::vector<ShopResourceClass>& rewards, RewardFlyEnum kind) {
    const std::vector<ShopResourceClass> shown = shopBundleHolder->MakeResourceListUsable(rewards);
    RewardMaster::instance->GetRewardBackdrop().Show();
    for (int i = 0; i < Lists::Count(shown); ++i) {
        // With three origins, five rewards use 0, 1, 2, 2 and 2. At least one origin is needed, as
        // index -1 makes the lookup throw.
        const Vector3 origin = rewardFlyOrigins.at(std::min(i, Lists::Count(rewardFlyOrigins) - 1))->Position();
        // A start delay of 0.5 and an interval of 0.2 would show the third reward after 0.9 s.
        _flyObjectPref->Create(&Object()).SetInfo_Flying(shown[i], origin, startDelay + intervalDelay * i, kind);
    }
}

RewardMaster_FlyObjectPref& RewardMaster_Fly::ShowRewardsInPos(const ShopResourceClass& reward, Vector3 position,
                                                               RewardFlyEnum kind) {
    RewardMaster_FlyObjectPref& icon = _flyObjectPref->Create(&Object());
    icon.SetInfo_Flying(reward, position, 0, kind);
    return icon;
}

RewardMaster_FlyObjectPref& RewardMaster_Fly::ShowRewardsInPosToPos(const ShopResourceClass& reward, Vector3 position,
                                                                    Vector3 destinationPos,
                                                                    SceneObject* destinationTransform,
                                                                    RewardFlyEnum kind) {
    RewardMaster_FlyObjectPref& icon = _flyObjectPref->Create(&Object());
    // The delay and the kind have no effect on this form of flight.
    icon.SetInfo_Flying(reward, position, destinationPos, destinationTransform, 0, kind);
    return icon;
}
