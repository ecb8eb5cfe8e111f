/*
 * Fills a row for each item of a reward, and keeps spare rows hidden for reuse instead of
 * destroying them.
 */
#include "home/rewards/RewardDisplayer.hpp"

#include "match3/level/rewards/RewardItemDisplayer.hpp"
#include "platform/scene/Templates.hpp"
#include "services/rewards/IRewardItem.hpp"

void RewardDisplayer::HandleCreated() {
    // A reward set before creation wins over the default.
    if (!_reward && defaultReward) {
        SetReward(defaultReward);
    }
}

void RewardDisplayer::SetReward(Ref<IReward> reward) {
    _reward = reward;
    const std::vector<Ref<IRewardItem>> items = reward->GetRewardItems();
    while (rewardItemDisplayers.size() < items.size()) {
        rewardItemDisplayers.push_back(Instantiate(*rewardItemDisplayerTemplate, rewardItemDisplayerParent.Get()));
    }
    // After a reward of three items, one of two leaves the third row hidden.
    for (std::size_t i = 0; i < rewardItemDisplayers.size(); ++i) {
        if (i < items.size()) {
            rewardItemDisplayers[i]->SetRewardItem(*items[i]);
        }
        rewardItemDisplayers[i]->Object().SetActive(i < items.size());
    }
}
