/*
 * Opens a fully merged box by itself: HandleStarted checks the level once and, at the maximum,
 * lets PayOut run after the delay. Boxes below that level do nothing here.
 */
#include "merge/items/MergeGridItem_PowerupBox.hpp"

#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "services/rewards/RandomResourceRewardScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopResourceClass.hpp"

void MergeGridItem_PowerupBox::HandleStarted() {
    if (_gridItem->_MergItemHolder->IsItemMax(_gridItem->GetItemInfo())) {
        RunAfter(delayToReward, [this] { PayOut(); });
    }
}

void MergeGridItem_PowerupBox::PayOut() {
    const ShopResourceClass reward{randomResourceReward_powerup->GetRandomResourceType(), 1, 0};
    // Credited before the show, so the reward counts even where there is no RewardMaster to fly
    // it.
    resourceHolder->AddAmount(reward.type, reward.count, reward.minutes);
    _gridItem->RemoveAndDestroyItem();
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewards(reward);
    }
}
