/*
 * Sells one balloon's item through the purchase helper that the balloon supplies. Opening stores
 * the bundle and joins the queue; the content is filled only when the menu gets its turn. A
 * finished purchase comes back through the helper, closes the menu if it still shows that balloon,
 * and goes on to the master in either case.
 */
#include "home/menus/MergeMenu_Balloon.hpp"

#include "home/views/TimerDisplayer.hpp"
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "shop/balloons/BubbleMaster_Balloon.hpp"
#include "shop/balloons/OffSignDisplayer.hpp"
#include "shop/purchase/ShopBundleOfferPurchase.hpp"

MergeMenu_Balloon& MergeMenu_Balloon::Create(const MergeMenu_Balloon& menuTemplate, SceneObject* parent,
                                             BubbleMaster_Balloon& master) {
    MergeMenu_Balloon& menu = Instantiate(menuTemplate, parent);
    menu._master = master;
    return menu;
}

void MergeMenu_Balloon::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_Balloon::MenuClose);
    // Reads the helper at the press, since each opening may bring another one.
    mainButton->onClick.Add(*this, [this] { _offerHelper->OnPurchasePress(); });
}

void MergeMenu_Balloon::MenuOpen(MergeBubblePref_Balloon& balloon) {
    _balloonBundle = balloon.BalloonBundle();
    _offerHelper = balloon.OfferHelperCreated();
    _offerHelper->OnPriceUpdated.Add(*this, &MergeMenu_Balloon::ShowPrice);
    // The present price is set by hand, rather than left blank or stale until the next update.
    ShowPrice(_offerHelper->GetPrice());

    // This outlasts the opening: the store may answer after the menu has closed, or while it shows another balloon.
    _offerHelper->OnPurchaseDoneEvent.RemoveAll(*this);
    _offerHelper->OnPurchaseDoneEvent.Add(*this, &MergeMenu_Balloon::Deliver, _balloonBundle);
    AddWaitingToOpen();
}

// Runs on the close button, at the end of the balloon's time, and after a purchase of the balloon
// on screen. The timer and price listeners go here, or the next opening would add them a second
// time.
void MergeMenu_Balloon::MenuClose() {
    timerDisplayer->OnFinishEvent.RemoveAll(*this);
    if (_offerHelper) {
        _offerHelper->OnPriceUpdated.RemoveAll(*this);
    }
    RemoveWaiting();
}

void MergeMenu_Balloon::OpenNowExtra() {
    constexpr int kDiscount = 80;
    const MergeItemInfoClass& item = _balloonBundle.itemInfo;
    itemIcon->sprite = itemHolder->GetItemSprite(item);
    // Without a pack for this type the title keeps its earlier text.
    if (const MergeItemHolderClass* chain = itemHolder->GetItemPack(item.type)) {
        titleText->SetTerm(chain->itemName);
    }
    levelParam->Set("LEVEL", item.level);
    offSignDisplayer->InitData(kDiscount);
    // Only from now on: as the content appeared, the timer may have reported the end of the balloon before this one.
    timerDisplayer->OnFinishEvent.Add(*this, &MergeMenu_Balloon::MenuClose);
    timerDisplayer->OnShowEnable(_balloonBundle.EndTime(), /*isClockVersion=*/false);
}

void MergeMenu_Balloon::ShowPrice(const std::string& price) {
    priceText->text = price;
}

void MergeMenu_Balloon::Deliver(const ShopBalloonBundle& bought) {
    // The uid tells the bought balloon from the one on screen: if A was bought while B is showing,
    // the menu stays open for B, and A is still handed to the master.
    if (IsOpen() && bought.uid == _balloonBundle.uid) {
        MenuClose();
    }
    _master->OnPurchase(bought);
}
