/*
 * Keeps the balloons on the map in step with the saved offers and delivers those that were paid
 * for. A merge goes to balloonSo, which may save an offer and raise the event that brings control
 * back here to create its balloon. A purchase ends either in OnPurchase, called with the offer, or
 * in DeliverPaidOffers, which runs at start and whenever a purchase is recorded. Both paths remove
 * the offer from the saved list, so a later delivery does not find it again.
 */
#include "shop/balloons/BubbleMaster_Balloon.hpp"

#include "home/menus/MergeMenu_Balloon.hpp"
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"
#include "shop/purchase/PurchaseRequests.hpp"

void BubbleMaster_Balloon::HandleEnabled() {
    // This handler is registered for balloonSo and not for this component, so RemoveAll(*this)
    // would not reach it. HandleDisabled therefore removes it by name.
    eventHolder->OnMergeHappenEvent.Add(*balloonSo, &BalloonScriptable::AddActiveBundle);
    balloonSo->OnAddBalloonEvent.Add(*this, &BubbleMaster_Balloon::NewCreateBalloon);
    PurchaseRequests::Recorded.Add(*this, [this] { StartRoutine(DeliverPaidOffers()); });
}

void BubbleMaster_Balloon::HandleStarted() {
    CreateBalloons(/*atSceneStart=*/true);
    StartRoutine(DeliverPaidOffers());
}

void BubbleMaster_Balloon::HandleDisabled() {
    eventHolder->OnMergeHappenEvent.Remove(*balloonSo, &BalloonScriptable::AddActiveBundle);
    balloonSo->OnAddBalloonEvent.RemoveAll(*this);
    PurchaseRequests::Recorded.RemoveAll(*this);
}

void BubbleMaster_Balloon::CreateBalloons(bool atSceneStart) {
    for (const ShopBalloonBundleList active = balloonSo->ActiveBundles();
         const ShopBalloonBundle& offer : active.list) {
        // The whole list is gone through each time, so the search by uid is what prevents a second
        // balloon for an offer that already has one.
        if (!offer.IsFinished() && !FindBalloon(offer.uid)) {
            _createdBalloons.emplace_back(
                MergeBubblePref_Balloon::Create(*bubblePrefBalloon, Object(), offer, *this, !atSceneStart));
        }
    }
}

MergeBubblePref_Balloon* BubbleMaster_Balloon::FindBalloon(const std::string& uid) {
    // Balloons that are gone leave null entries. They are dropped first because the search below
    // dereferences every entry.
    std::erase(_createdBalloons, nullptr);
    const auto found =
        std::ranges::find(_createdBalloons, uid, [](const auto& balloon) { return balloon->BalloonBundle().uid; });
    return found == _createdBalloons.end() ? nullptr : found->Get();
}

void BubbleMaster_Balloon::CallOpenMenu(MergeBubblePref_Balloon& balloon) {
    if (!_currentMenu) {
        _currentMenu = MergeMenu_Balloon::Create(*menuPref, menuParent.Get(), *this);
    }
    _currentMenu->MenuOpen(balloon);
}

void BubbleMaster_Balloon::OnPurchase(ShopBalloonBundle bought) {
    MergeBubblePref_Balloon* balloon = FindBalloon(bought.uid);
    if (!balloon) {
        Log::Error("ERROR: created balloon NOT found. uid.{}", bought.uid);
        return;
    }
    balloon->OnPurchaseDone();
    std::erase(_createdBalloons, balloon);
    balloonSo->RemoveFromActiveBundles(bought.uid);
}

Routine BubbleMaster_Balloon::DeliverPaidOffers() {
    // Leaves an open menu its turn, and the saved bubbles time to be restored.
    co_await NextFrame();
    // The loop runs over its own copy of the list, as the deliveries inside it rewrite the saved
    // one.
    for (const ShopBalloonBundleList active = balloonSo->ActiveBundles();
         const ShopBalloonBundle& offer : active.list) {
        if (!shopBundleHolder->IsUidPurchased(offer.uid)) {
            continue;
        }
        if (FindBalloon(offer.uid)) {
            OnPurchase(offer);
        } else {
            // Without a balloon, as when the offer ended before the payment was recorded, the item
            // is released at the position saved with the offer.
            eventHolder->OnBubbleItemCreateEvent.Raise(offer.itemInfo, offer.pos, MergeBubbleEnum::Balloon);
            balloonSo->RemoveFromActiveBundles(offer.uid);
        }
    }
}
