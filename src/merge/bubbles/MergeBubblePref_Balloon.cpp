/*
 * Builds a balloon from a shop bundle and turns a purchase into stored items. Create copies the
 * bundle into the balloon, and the item, position and offer are read from that copy. A click goes
 * to the master, and a finished purchase raises one creation event for each item, which
 * BubbleMaster_Storage listens for.
 */
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"

#include "home/views/TimerDisplayer.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/bubbles/MergeBubblePref_Graphic.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/Templates.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/balloons/BubbleMaster_Balloon.hpp"
#include "shop/balloons/ShopBalloonBundle.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"
#include "shop/purchase/ShopBundleOfferPurchase.hpp"

MergeBubblePref_Balloon& MergeBubblePref_Balloon::Create(const MergeBubblePref_Balloon& balloonTemplate,
                                                         SceneObject& parent, const ShopBalloonBundle& bundle,
                                                         BubbleMaster_Balloon& master, bool isNowCreated) {
    MergeBubblePref_Balloon& balloon = Instantiate(balloonTemplate, &parent);
    // Must be set before OnItemsChangedEvent is raised, because BubbleItemInfos reads it and would
    // return an empty list.
    balloon.bundle_ = bundle;
    balloon._master = master;
    balloon.Object().SetPosition(bundle.pos);
    balloon.OnItemsChangedEvent.Raise(balloon.BubbleItemInfos());
    balloon.timerDisplayer->OnShowEnable(bundle.EndTime(), /*isClockVersion=*/true);
    balloon.bubblePrefHelper->bubbleGraphic->SetTitle({});

    ShopResourceBundle goods;
    goods.productId = bundle.product.productId;
    goods.uid = bundle.uid;
    balloon.offerHelper_ = balloon.offerHelperPref->Create(&balloon.Object(), goods);
    if (isNowCreated) {
        // Raised last, when the timer and the offer helper are already in place for listeners.
        balloon.OnNewCreationEvent.Raise();
    }
    return balloon;
}

std::vector<MergeItemInfoClass> MergeBubblePref_Balloon::BubbleItemInfos() const {
    return bundle_ ? std::vector{bundle_->itemInfo} : std::vector<MergeItemInfoClass>();
}

void MergeBubblePref_Balloon::OnClick() {
    _master->CallOpenMenu(*this);
}

void MergeBubblePref_Balloon::SavePosition() {
    // Updates the balloon's own copy first, since that copy is what goes to balloonSo on the next
    // line.
    SetHandlePos(Object().Position());
    balloonSo->ChangeOneActiveBundleData(BalloonBundle());
}

// The events go out before the balloon is destroyed, as they need its items and its position.
void MergeBubblePref_Balloon::OnPurchaseDone() {
    for (const MergeItemInfoClass& item : BubbleItemInfos()) {
        eventHolder->OnBubbleItemCreateEvent.Raise(item, Object().Position(), MergeBubbleEnum::Balloon);
    }
    DestroyBalloon();
}
