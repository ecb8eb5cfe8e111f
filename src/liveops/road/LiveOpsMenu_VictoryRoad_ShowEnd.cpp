/*
 * Adds a panel to the menu of a won road, waits, and plays the animation that counts up the
 * player's share of the gems. The panel's button only closes the menu, and the menu's closing
 * calls GetReward, so the payment does not depend on which button closed it.
 */
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowEnd.hpp"

#include "home/hud/TextValueDisplayer.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/text/LocalizedText.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

LiveOpsMenu_VictoryRoad_ShowEnd* LiveOpsMenu_VictoryRoad_ShowEnd::Activation(SceneObject& parent,
                                                                             LiveOpsMenu_VictoryRoad& menu) const {
    if (!liveOpsSo->IsLastStage() || !liveOpsSo->CompareCurrentState(LiveOpsState::Finished)) {
        // Null also tells the menu that there is nothing to pay on closing.
        return nullptr;
    }
    auto& panel = Instantiate(*this, &parent);
    panel._menu = menu;
    panel.StartRoutine(panel.Show(), RoutineEnds::WhenDisabled);
    return &panel;
}

void LiveOpsMenu_VictoryRoad_ShowEnd::HandleCreated() {
    // The remaining count includes the player: with 8 left, 7 others have won.
    _params->Set("NUM", liveOpsSo->ParticipantRemainCount() - 1);
    mainButton->onClick.Add(*this, &LiveOpsMenu_VictoryRoad_ShowEnd::OnClickMainButton);
    textDisplayer->RefreshText(0);
}

Routine LiveOpsMenu_VictoryRoad_ShowEnd::Show() {
    animator->Play("Idle");
    co_await Seconds(delayToShow);
    animator->Play("Show");
}

void LiveOpsMenu_VictoryRoad_ShowEnd::TextDisplayerActive() {
    textDisplayer->ShowChange(0, liveOpsSo->FinalReward());
}

void LiveOpsMenu_VictoryRoad_ShowEnd::OnClickMainButton() {
    // Does not pay here, because MenuClose already calls GetReward and the gems would be added
    // twice.
    _menu->MenuClose();
}

// Pays on each call, so the caller has to prevent a repeat, as MenuClose does by leaving the
// Finished state.
void LiveOpsMenu_VictoryRoad_ShowEnd::GetReward() {
    const ShopResourceClass gems{ShopEnum::Gem, liveOpsSo->FinalReward()};
    _resourceHolderScriptable->AddAmount(gems.type, gems.count, gems.minutes);
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewardsInPos(gems, rewardTransform->Position(),
                                                                      RewardFlyEnum::None);
    }
}
