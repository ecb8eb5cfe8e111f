#pragma once

#include "shop/purchase/ShopBundlePurchase.hpp"

/// A purchase that sets itself up, for views that only want a price to show and a button to press.
class ShopBundleOfferPurchase : public ShopBundlePurchase {
public:
    /// After the bundle has been granted.
    Event<> OnPurchaseDoneEvent;
    Event<const std::string&> OnPriceUpdated;

    /// Called on the template.
    ShopBundleOfferPurchase& Create(SceneObject* parent, const ShopResourceBundle& bundle) const;

    std::string GetPrice() const { return Call_GetPriceString(); }
    void OnPurchasePress() { Call_Purchase(); }

    void HandleStarted() override { SetUp(); }

private:
    void SetUp();
    void AnnouncePrice() { OnPriceUpdated.Raise(GetPrice()); }

    bool _isCreated = false;
};
