/*
 * Creates a purchase that sets itself up, and passes the base class's price and success events on
 * as its own.
 */
#include "shop/purchase/ShopBundleOfferPurchase.hpp"

#include "platform/scene/Templates.hpp"

ShopBundleOfferPurchase& ShopBundleOfferPurchase::Create(SceneObject* parent, const ShopResourceBundle& bundle) const {
    ShopBundleOfferPurchase& purchase = Instantiate(*this, parent);
    purchase.shopResourceBundle = bundle;
    purchase.SetUp();
    return purchase;
}

void ShopBundleOfferPurchase::SetUp() {
    // Both Create and HandleStarted come here. A second pass would add the listeners again and
    // announce each purchase twice.
    if (std::exchange(_isCreated, true)) {
        return;
    }
    AnnouncePrice();
    Call_OnUpdatePriceTextEvent.Add(*this, &ShopBundleOfferPurchase::AnnouncePrice);
    Call_SetInfo(shopResourceBundle.productId, shopResourceBundle);
    Call_Init();
    Call_OnPurchaseDoneSuccessEvent.Add(*this, [this] { OnPurchaseDoneEvent.Raise(); });
}
