#pragma once

#include "home/rewards/RewardFlyEnum.hpp"
#include "platform/scene/Component.hpp"
#include "services/wallet/ShopResourceClass.hpp"

class AddResourceHelper;
class RewardMaster_FlyObjectPref;
class ShopBundleHolderSciptable;

/// Makes the icons of rewards that have been granted, and sends them to the HUD.
class RewardMaster_Fly : public Component {
public:
    Ref<RewardMaster_FlyObjectPref> _flyObjectPref;
    /// Where the rewards of a batch show, in order. Any beyond the last share it.
    std::vector<Ref<SceneObject>> rewardFlyOrigins;
    Ref<SceneObject> flyParent;
    float startDelay = 0;
    float intervalDelay = 0;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;
    Ref<AddResourceHelper> addResourceHelper;

    /// One after another, before the backdrop.
    void ShowRewards(const std::vector<ShopResourceClass>& rewards, RewardFlyEnum kind);
    void ShowRewards(const ShopResourceClass& reward) { ShowRewards({reward}, RewardFlyEnum::None); }
    /// Shows one where it came from, and then flies it to the HUD.
    RewardMaster_FlyObjectPref& ShowRewardsInPos(const ShopResourceClass& reward, Vector3 position, RewardFlyEnum kind);
    /// Flies one at once. It bursts on `destinationTransform`, if there is one.
    RewardMaster_FlyObjectPref& ShowRewardsInPosToPos(const ShopResourceClass& reward, Vector3 position,
                                                      Vector3 destinationPos, SceneObject* destinationTransform,
                                                      RewardFlyEnum kind);

    void HandleCreated() override;
};
