#pragma once

#include "platform/scene/Component.hpp"

class Canvas;
class MergeLayerHolderScriptable;
class RewardMaster_Backdrop;
class RewardMaster_Fly;

/// The home scene's layer of flying rewards. It only shows rewards: grant them first, and whether or not it is there.
///
///     wallet.AddAmount(reward.type, reward.count, reward.minutes);
///     if (RewardMaster::instance) {
///         RewardMaster::instance->GetRewardMasterFly().ShowRewards(reward);
///     }
class RewardMaster : public Component {
public:
    static inline Ref<RewardMaster> instance;

    Ref<RewardMaster_Fly> _rewardMasterFly;
    Ref<Canvas> masterCanvas;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<RewardMaster_Backdrop> rewardBackgroup;

    RewardMaster_Fly& GetRewardMasterFly() const { return *_rewardMasterFly; }
    RewardMaster_Backdrop& GetRewardBackdrop() const { return *rewardBackgroup; }

    void HandleCreated() override;
};
