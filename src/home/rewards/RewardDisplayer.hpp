#pragma once

#include "platform/scene/Component.hpp"

class IReward;
class RewardItemDisplayer;

/// Lists what a reward grants, one row for each item.
class RewardDisplayer : public Component {
public:
    /// Optional; shown when nothing else has been set.
    Ref<IReward> defaultReward;
    Ref<RewardItemDisplayer> rewardItemDisplayerTemplate;
    Ref<SceneObject> rewardItemDisplayerParent;

    Ref<IReward> Reward() const { return _reward; }
    void SetReward(Ref<IReward> reward);
    /// The rows made so far; those beyond the reward's items are hidden.
    const std::vector<Ref<RewardItemDisplayer>>& RewardItemDisplayers() const { return rewardItemDisplayers; }

    void HandleCreated() override;

private:
    Ref<IReward> _reward;
    std::vector<Ref<RewardItemDisplayer>> rewardItemDisplayers;
};
