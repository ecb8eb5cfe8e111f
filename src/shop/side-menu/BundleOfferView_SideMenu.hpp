#pragma once

#include "platform/scene/Component.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

class Animator;
class Button;
class ShopBundleOfferDisplayer;
class ShopBundleOfferPurchase;
class Text;

/// A banner that slides in beside a screen to sell one bundle, and leaves once that is bought.
class BundleOfferView_SideMenu : public Component {
public:
    Ref<ShopBundleOfferPurchase> purchasePref;
    Ref<ShopBundleOfferDisplayer> offerDisplayer;
    Ref<Text> priceText;
    Ref<Button> mainButton;
    /// With the states "HideIdle" and "Show".
    Ref<Animator> animator;
    float showDelay = 2;

    static BundleOfferView_SideMenu& Create(const BundleOfferView_SideMenu& viewTemplate, SceneObject* parent,
                                            const ShopResourceBundle& bundle);

private:
    void SetUpPurchase();
    Routine ShowAfterDelay();
    void OnClick();
    void OnPurchaseDone();

    ShopResourceBundle _resourceBundle;
    Ref<ShopBundleOfferPurchase> _currentPurchase;
    bool _isPurchase = false;
};
