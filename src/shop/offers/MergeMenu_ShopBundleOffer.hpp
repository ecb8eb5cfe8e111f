#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

class Button;
class ShopBundleOfferDisplayer;
class Text;
class TimerDisplayer;

/// Shows a timed offer's contents, its price and the time that is left.
class MergeMenu_ShopBundleOffer : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<Button> _button;
    Ref<TimerDisplayer> timerDisplayer;
    Ref<Text> priceText;
    Ref<ShopBundleOfferDisplayer> bundleOfferDisplayer;
    Event<> OnPurchasePressedEvent;

    /// Called on the template.
    MergeMenu_ShopBundleOffer& Create(SceneObject* parent, const ShopResourceBundle& bundle, MenuEnum id) const;

    const ShopResourceBundle& CurrentResourceBundle() const { return bundle_; }
    void MenuOpen() { AddWaitingToOpen(); }
    void MenuClose() { RemoveWaiting(); }
    void PurchaseFunc() { OnPurchasePressedEvent.Raise(); }
    void RefreshPrice(std::string price);

private:
    void AwakeExtra() override;
    void OpenNowExtra() override { ShowBundle(); }
    void ShowBundle();

    ShopResourceBundle bundle_;
};

/// The same menu in a second look.
class MergeMenu_ShopBundleOffer_v1 : public MergeMenu_ShopBundleOffer {};
