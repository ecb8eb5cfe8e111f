#pragma once

#include "platform/core/Ref.hpp"
#include "services/wallet/ShopResourceClass.hpp"

#include <vector>

class ResourceHolderScriptable;
class Sprite;

/// The prize of a range of ranks.
struct LiveOpsRankRewardData {
    std::vector<ShopResourceClass> resources;
    Ref<Sprite> chestIcon;
    int fromRank = 1;
    int toRank = 3;

    /// The first whose range holds the rank, or null.
    static const LiveOpsRankRewardData* Find(const std::vector<LiveOpsRankRewardData>& rewards, int rank);

    bool Contains(int rank) const { return fromRank <= rank && rank <= toRank; }
    /// Adds it to the wallet, and shows it flying there.
    void Grant(ResourceHolderScriptable& wallet) const;
};
