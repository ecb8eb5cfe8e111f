/*
 * Makes an offer's menu from the template, fills it with one bundle and connects its buttons. The
 * purchase button only raises an event; the buying is done by whoever listens.
 */
#include "shop/offers/MergeMenu_ShopBundleOffer.hpp"

#include "home/views/TimerDisplayer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"

MergeMenu_ShopBundleOffer& MergeMenu_ShopBundleOffer::Create(SceneObject* parent, const ShopResourceBundle& bundle,
                                                             MenuEnum id) const {
    MergeMenu_ShopBundleOffer& menu = Instantiate(*this, parent);
    // Must come before ShowBundle, which reads the stored bundle and not the argument.
    menu.bundle_ = bundle;
    menu.ChangeMenuEnum(id);
    menu.ShowBundle();
    menu.timerDisplayer->OnShowEnable(bundle.EndTime(), /*isClockVersion=*/true);
    return menu;
}

void MergeMenu_ShopBundleOffer::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_ShopBundleOffer::MenuClose);
    _button->onClick.Add(*this, &MergeMenu_ShopBundleOffer::PurchaseFunc);
}

void MergeMenu_ShopBundleOffer::RefreshPrice(std::string price) {
    priceText->text = std::move(price);
}

void MergeMenu_ShopBundleOffer::ShowBundle() {
    // OpenNowExtra repeats this call, which matters because the displayer ignores it while
    // inactive.
    bundleOfferDisplayer->Show(bundle_, RewardFlyEnum::ShineInPlace);
}
