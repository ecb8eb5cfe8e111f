#pragma once

#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Assets.hpp"
#include "services/wallet/ShopEnum.hpp"

class MergeGridCell;

enum class InfoMenuEnum;

/// The home scene's hub: its parts tell each other what happened here, and so need no references to one another.
/// A "Call" asks for something; an "On" reports something.
class MergeEventHolderSciptable : public Asset {
public:
    /// Once for each item that a merge makes, with the place of the merge.
    Event<Vector3, MergeItemInfoClass> OnMergeHappenEvent;
    /// An item has no cell to go to, and is to wait in a bubble.
    Event<MergeItemInfoClass, Vector3, MergeBubbleEnum> OnBubbleItemCreateEvent;
    Event<ShopEnum> CallMenuOpenEventShop;
    Event<> CallMenuOpenEventShop_Purchasable;
    Event<> CallMenuOpenEventSettings;
    Event<> CallMenuCloseEventSettings;
    Event<MergeGridCell&> CallMenuOpenEventDelete;
    Event<ShopEnum> CallMenuOpenEventPowerupBuy;
    Event<> OnItemSettingSoldEvent;
    Event<> CallMenuOpenEventHeartRefill;
    Event<> CallMenuOpenEventPlay;
    Event<> CallMenuCloseEventPlay;
    Event<> OnChestDropEvent;
    Event<> OnChestOpenEvent;
    Event<> OnMenuOpenRateUsEvent;
    Event<> OnPressPlayHUDEvent;
    Event<> OnRefreshChestMarker;
    Event<> CallRefreshChestMarker;
    Event<> CallMenuOpenEventCollcetion;
    /// The tick that every countdown follows, in all scenes.
    Event<> OnTimerUpdateEvent;
    Event<> OnSkipHelpLevelEvent;
    Event<InfoMenuEnum> CallMenuOpenInfoEvent;
    Event<> CallMenuOpenUpdateEvent;
    Event<> CallMenuOpenRateUsEvent;
    Event<> CallMenuOpenForIdleHelperEvent;
    Event<> CallMenuCloseForIdleHelperEvent;
    /// With the number of stars given.
    Event<int> OnRateUsDoneStarEvent;
    /// The home scene has opened after a level.
    Event<> OnPlayerLevelResultUpdatedEvent;
    /// The home scene has opened, and no level was played.
    Event<> OnPlayerLevelResultUpdatedEvent_NoGameNoReward;
    Event<MergeItemInfoClass> OnCollectionMenuItemSelectedEvent;
    Event<> CallMenuOpenEventProfile;
    Event<> OnCollectionNewDiscoveryEvent;
    Event<> OnCollectionClaimGiftEvent;
    Event<> CallLevelJumpEvent;
    /// With the position of the area's padlock.
    Event<Vector3> CallMergeArea_ReadyToOpen;
    Event<> CallMergeTesterActivationEvent;
    Event<> OnPowerupClickedEvent;
    Event<> OnNoLockedGridFound;
    Event<> CloseMenuEventHeartRefillWithoutRefill;

    // For buttons to be bound to.
    void ButtonShopPurchase() { CallMenuOpenEventShop_Purchasable.Raise(); }
    void OpenPowerupBuy() { CallMenuOpenEventPowerupBuy.Raise(ShopEnum::PowerUpDiscoBall); }
    void OpenRateUs() { CallMenuOpenRateUsEvent.Raise(); }
};
