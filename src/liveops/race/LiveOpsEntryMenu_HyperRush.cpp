/*
 * Shows the joining gift while the menu is open, and on start adds it to the player's resources
 * before the base class handles the click.
 */
#include "liveops/race/LiveOpsEntryMenu_HyperRush.hpp"

#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"

void LiveOpsEntryMenu_HyperRush::HandleEnabled() {
    LiveOpsEntryMenuBase::HandleEnabled();
    resourceDisplayer->OnEnableEvent.Add(*this, &LiveOpsEntryMenu_HyperRush::ShowStartResource);
    // The displayer may already be enabled, in which case its event has passed, so the gift is
    // also drawn here.
    ShowStartResource();
}

void LiveOpsEntryMenu_HyperRush::HandleDisabled() {
    LiveOpsEntryMenuBase::HandleDisabled();
    resourceDisplayer->OnEnableEvent.RemoveAll(*this);
}

void LiveOpsEntryMenu_HyperRush::ShowStartResource() {
    resourceDisplayer->Show(std::vector{startResource}, RewardFlyEnum::None);
}

void LiveOpsEntryMenu_HyperRush::OnStartClicked() {
    resourceHolder->AddAmount(startResource.type, startResource.count, startResource.minutes);
    // Only the flying icon needs a `RewardMaster`; the gift has been added by now.
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewardsInPos(
            startResource, resourceDisplayer->Object().Position(), RewardFlyEnum::ShineAndFade);
    }
    LiveOpsEntryMenuBase::OnStartClicked();
}
