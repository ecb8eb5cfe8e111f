/*
 * Declares the menu for joining the race, which redraws its gift whenever the displayer is
 * enabled.
 */
#pragma once

#include "liveops/common/LiveOpsEntryMenuBase.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"

class ResourceHolderScriptable;
class ShopBundleOfferDisplayer;

/// Invites the player to the race, with a gift for joining.
class LiveOpsEntryMenu_HyperRush final : public LiveOpsEntryMenuBase<LiveOpsScriptable_HyperRush> {
public:
    // By default a count of 0 and 60 minutes, so the gift is a stretch of time and not single
    // hearts.
    ShopResourceClass startResource{ShopEnum::Heart, 0, 60};
    Ref<ShopBundleOfferDisplayer> resourceDisplayer;
    Ref<ResourceHolderScriptable> resourceHolder;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnStartClicked() override;
    void ShowStartResource();
};
