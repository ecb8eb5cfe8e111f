#pragma once

#include "platform/scene/Component.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

class ResourceHolderScriptable;
class ShopBundleHolderSciptable;
class TextHolderScriptable;

/// Sells one offer for money: it knows the price, asks the store, and tells its owner how that went. What it sells is
/// granted, and recorded as bought.
class ShopBundlePurchase : public Component {
public:
    std::string productId;
    ShopResourceBundle shopResourceBundle;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<TextHolderScriptable> textHolder;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;

    Event<> Call_OnUpdatePriceTextEvent;
    Event<> Call_OnPurchaseDoneSuccessEvent;
    Event<> Call_OnPurchaseDoneFailEvent;

    const std::string& ProductId() const { return productId; }
    /// "..." while the price is not known.
    std::string Call_GetPriceString() const;
    void Call_SetInfo(std::string newProductId, ShopResourceBundle bundle);
    /// Fetches the price, now or as soon as the store has answered.
    void Call_Init();
    void UpdatePriceText();
    /// Does nothing while its last request is open.
    void Call_Purchase();

    void HandleCreated() override;

private:
    void OnSettled(bool isPaid);
    void OnRecorded(const std::string& uid);

    std::string priceString;
    bool _purchaseInProgress = false;
};
