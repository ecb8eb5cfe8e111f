/*
 * Finds the prize whose range holds a rank, and pays a prize out to the wallet.
 */
#include "liveops/ranks/LiveOpsRankRewardData.hpp"

#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

#include <algorithm>

const LiveOpsRankRewardData* LiveOpsRankRewardData::Find(const std::vector<LiveOpsRankRewardData>& rewards, int rank) {
    const auto found = std::ranges::find_if(rewards, [rank](const auto& reward) { return reward.Contains(rank); });
    // A rank of 0 or less gives null even if a range holds it. The pointer leads into the given
    // list, so it lasts only while that list stays unchanged.
    return rank > 0 && found != rewards.end() ? &*found : nullptr;
}

void LiveOpsRankRewardData::Grant(ResourceHolderScriptable& wallet) const {
    for (const ShopResourceClass& resource : resources) {
        wallet.AddAmount(resource.type, resource.count, resource.minutes);
    }
    // The wallet has been paid by now, so without a RewardMaster only the flight is left out.
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewards(resources, RewardFlyEnum::ShineAndFade);
    }
}
