#pragma once

#include "home/queue/MenuEnum.hpp"
#include "shop/purchase/ShopBundlePurchase.hpp"

class HUDButton_ShopBundleOffer;
class MergeEventHolderSciptable;
class MergeMenu_ShopBundleOffer;
class ShopBundleOfferMaster;

/// One timed offer. It owns the offer's HUD button and menu, and takes both away once the offer is bought.
class ShopBundleOfferController : public ShopBundlePurchase {
public:
    Ref<MergeEventHolderSciptable> eventHolder;

    /// Called on the template. The first time in a run, the offer's menu opens by itself.
    ShopBundleOfferController& Create(SceneObject* parent, ShopBundleOfferMaster& master,
                                      const HUDButton_ShopBundleOffer& hudTemplate,
                                      const MergeMenu_ShopBundleOffer& menuTemplate, const ShopResourceBundle& bundle,
                                      MenuEnum id) const;

    void HUDAction();
    void OnPurchasePress() { Call_Purchase(); }
    void UpdatePrice();
    void InitShop();
    void PurchaseDone();

    void HandleStarted() override;

private:
    Ref<HUDButton_ShopBundleOffer> _hud;
    Ref<MergeMenu_ShopBundleOffer> _menu;
    Ref<ShopBundleOfferMaster> _offerMaster;
};
