#pragma once

#include "platform/scene/Assets.hpp"
#include "services/rewards/IRewardItem.hpp"

/// A fixed list of reward items.
class ScriptableReward : public Asset, public IReward {
public:
    std::vector<Ref<IRewardItem>> rewardItems;

    std::vector<Ref<IRewardItem>> GetRewardItems() const override { return rewardItems; }
};
