#pragma once

#include "platform/scene/Component.hpp"
#include "services/wallet/ShopResourceClass.hpp"

#include <string>
#include <vector>

class PlayMatch3HolderScriptable;
class PrefBool;
class ResourceHolderScriptable;

/// Pays a reward once, when the player comes home at a certain level.
class MergeWorldHelper_ProgressRewarding : public Component {
public:
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    int rewardLevel = 0;
    std::vector<ShopResourceClass> rewardResources;
    std::string saveKey;
    Ref<ResourceHolderScriptable> resourceHolderSo;
    /// Off for a reward that only shows what the player gets in another way.
    bool canAddResource = false;

    bool IsRewardLevel() const;
    bool IsClaimed() const;
    void TryCallReward();
    void ShowReward();
    void OnClaim();

    void HandleStarted() override { TryCallReward(); }

private:
    PrefBool& ClaimFlag() const;
};
