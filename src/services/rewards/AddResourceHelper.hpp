#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Routine.hpp"
#include "platform/scene/Assets.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <vector>

class FlyingReward;
class ResourceHolder;
class SpriteHolderScriptable;
namespace DrelkAssets::Haptics {
class ScriptableVibrationProperties;
}

/// Grants a resource as a burst of images that fly to its counter on the HUD, each adding its share as it lands.
/// Every share is credited exactly once, also when its flight is cut short or the game is paused or closed.
class AddResourceHelper : public Asset {
public:
    struct PerResourceFlyingReward {
        ShopEnum resource = ShopEnum::Gem;
        Ref<FlyingReward> flyingRewardTemplate;

        ShopEnum Resource() const { return resource; }
        Ref<FlyingReward> FlyingRewardTemplate() const { return flyingRewardTemplate; }
    };

    Ref<ResourceHolder> resourceHolder;
    Ref<SpriteHolderScriptable> spriteHolder;
    Ref<FlyingReward> defaultFlyingRewardTemplate;
    std::vector<PerResourceFlyingReward> perResourceFlyingRewards;
    float defaultInterval = 0;
    int defaultCount = 0;
    /// Played at each landing; optional.
    Ref<DrelkAssets::Haptics::ScriptableVibrationProperties> stepVibration;

    Ref<FlyingReward> DefaultFlyingRewardTemplate() const { return defaultFlyingRewardTemplate; }
    float DefaultInterval() const { return defaultInterval; }
    int DefaultCount() const { return defaultCount; }
    Ref<FlyingReward> GetFlyingRewardTemplate(ShopEnum resource) const;

    /// At once, without images.
    void Add(ShopEnum resource, int amount);

    /// Ends when the last image has landed. Without a counter for the resource, or without images, it grants at once.
    Routine AddWithAnimation(ShopEnum resource, int amount, Vector3 start);
    /// The images take their size, spread and sorting from `imageTemplate` as it is when the routine starts. They leave
    /// as fast as they can, whatever `interval` is.
    Routine AddWithAnimation(ShopEnum resource, int amount, Vector3 start, int count, float interval,
                             Ref<FlyingReward> imageTemplate);
};
