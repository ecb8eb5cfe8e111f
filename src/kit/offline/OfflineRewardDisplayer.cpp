/*
 * Stores the reward and its ratio before redrawing, because UpdateUI reads both back to get the
 * icon and the count.
 */
#include "kit/offline/OfflineRewardDisplayer.hpp"

#include "kit/offline/OfflineReward.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace Kit {

void OfflineRewardDisplayer::SetData(Ref<OfflineReward> reward, float offlineRatio) {
    reward_ = reward;
    ratio = offlineRatio;
    UpdateUI();
}

void OfflineRewardDisplayer_Simple::UpdateUI() {
    icon->sprite = Reward()->GetIcon();
    countText->SetText(std::to_string(Reward()->GetCount(ratio)));
}

}  // namespace Kit
