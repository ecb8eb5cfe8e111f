/*
 * Ties one bundle to the store. Its price arrives through UpdatePriceText, and its purchase goes
 * out as a request that may outlive this component. The result comes back by two ways: Settled
 * reaches only the component that asked, while Recorded is matched by uid, so others with the same
 * bundle hear of the success too. Call_SetInfo has to precede Call_Init, which looks up the price
 * by product id.
 */
#include "shop/purchase/ShopBundlePurchase.hpp"

#include "shop/purchase/PurchaseRequests.hpp"
#include "shop/store/ShoppingManager.hpp"

using namespace Monetization::Shopping;

namespace {

constexpr float kSignSeconds = 15;

}  // namespace

void ShopBundlePurchase::HandleCreated() {
    // By uid, so that an offer also hears of a purchase that was begun on an earlier visit to the scene.
    PurchaseRequests::Recorded.Add(*this, &ShopBundlePurchase::OnRecorded);
}

std::string ShopBundlePurchase::Call_GetPriceString() const {
    return PriceOrDots(priceString);
}

void ShopBundlePurchase::Call_SetInfo(std::string newProductId, ShopResourceBundle bundle) {
    productId = std::move(newProductId);
    shopResourceBundle = std::move(bundle);
}

void ShopBundlePurchase::Call_Init() {
    if (ShoppingManager::IsInitialized()) {
        // Raises the price event within this call, so listeners must be added beforehand.
        UpdatePriceText();
    } else {
        ShoppingManager::Initialized.Add(*this, &ShopBundlePurchase::UpdatePriceText);
    }
}

void ShopBundlePurchase::UpdatePriceText() {
    priceString = ShoppingManager::GetProductPriceString(productId);
    Call_OnUpdatePriceTextEvent.Raise();
}

void ShopBundlePurchase::Call_Purchase() {
    // A further press before the answer ends here. OnSettled clears the flag, or the lines below
    // do if the store did not take the request, since that one is never settled.
    if (std::exchange(_purchaseInProgress, true)) {
        return;
    }
    PurchaseRequest request{shopResourceBundle, resourceHolder, textHolder, shopBundleHolder, kSignSeconds};
    request.Settled.Add(*this, &ShopBundlePurchase::OnSettled);
    if (!PurchaseRequests::Current().Open(std::move(request))) {
        _purchaseInProgress = false;
    }
}

void ShopBundlePurchase::OnSettled(bool isPaid) {
    _purchaseInProgress = false;
    // Success is left to OnRecorded, so that it is not announced twice.
    if (!isPaid) {
        Call_OnPurchaseDoneFailEvent.Raise();
    }
}

void ShopBundlePurchase::OnRecorded(const std::string& uid) {
    if (uid == shopResourceBundle.Uid()) {
        Call_OnPurchaseDoneSuccessEvent.Raise();
    }
}
