/*
 * Checks at the start whether the player is at the reward level without having claimed, and if so
 * opens the rewarding menu. The claim is saved in the menu's callback, so a reward left unclaimed
 * is offered again at the next start on that level.
 */
#include "merge/world/MergeWorldHelper_ProgressRewarding.hpp"

#include "framework/prefs/PrefBool.hpp"
#include "home/menus/MergeMenu_Rewarding.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopResourceClass.hpp"

PrefBool& MergeWorldHelper_ProgressRewarding::ClaimFlag() const {
    // Two rewards with the same key would share one claim.
    return PrefBool::Get(saveKey + "Claim");
}

bool MergeWorldHelper_ProgressRewarding::IsRewardLevel() const {
    // An exact match: a player who is already past the level no longer gets the offer.
    return playMatch3Holder->GetLevelNum() == rewardLevel;
}

bool MergeWorldHelper_ProgressRewarding::IsClaimed() const {
    return ClaimFlag().Value();
}

void MergeWorldHelper_ProgressRewarding::TryCallReward() {
    if (IsRewardLevel() && !IsClaimed()) {
        ShowReward();
    }
}

void MergeWorldHelper_ProgressRewarding::ShowReward() {
    MenuMaster_Rewarding::Instance->CallOpenMenu(
        rewardResources, [self = Ref<MergeWorldHelper_ProgressRewarding>(this)] { self->OnClaim(); });
}

void MergeWorldHelper_ProgressRewarding::OnClaim() {
    // Set before the early return, so that a reward that adds nothing here is also claimed just
    // once.
    ClaimFlag().SetValue(true);
    if (!canAddResource) {
        return;
    }
    for (const ShopResourceClass& resource : rewardResources) {
        resourceHolderSo->AddAmount(resource.type, resource.count, resource.minutes);
    }
}
