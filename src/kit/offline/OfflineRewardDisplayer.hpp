#pragma once

#include "platform/scene/Component.hpp"

class Image;
class Text;

namespace Kit {

class OfflineReward;

/// One row of the offline reward's screen: a reward, and the share of time away that its amount is reckoned from.
class OfflineRewardDisplayer : public Component {
public:
    float ratio = 0;

    const Ref<OfflineReward>& Reward() const { return reward_; }
    void SetReward(Ref<OfflineReward> reward) { reward_ = reward; }
    void SetData(Ref<OfflineReward> reward, float offlineRatio);
    virtual void UpdateUI() = 0;

private:
    Ref<OfflineReward> reward_;
};

/// The reward's icon and its amount.
class OfflineRewardDisplayer_Simple : public OfflineRewardDisplayer {
public:
    Ref<Image> icon;
    Ref<Text> countText;

    void UpdateUI() override;
};

}  // namespace Kit
