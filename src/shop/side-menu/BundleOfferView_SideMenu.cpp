/*
 * Builds a banner for one bundle, with a purchase object of its own. Create stores the bundle
 * before SetUpPurchase reads it, then shows the contents and starts the delayed entrance. From
 * there events drive it: a new price rewrites the text, and a finished purchase hides the banner.
 */
#include "shop/side-menu/BundleOfferView_SideMenu.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"
#include "shop/purchase/ShopBundleOfferPurchase.hpp"

BundleOfferView_SideMenu& BundleOfferView_SideMenu::Create(const BundleOfferView_SideMenu& viewTemplate,
                                                           SceneObject* parent, const ShopResourceBundle& bundle) {
    BundleOfferView_SideMenu& view = Instantiate(viewTemplate, parent);
    view._resourceBundle = bundle;
    view.SetUpPurchase();
    view.offerDisplayer->Show(bundle, RewardFlyEnum::ShineInPlace);
    view.StartRoutine(view.ShowAfterDelay());
    return view;
}

void BundleOfferView_SideMenu::SetUpPurchase() {
    _currentPurchase = purchasePref->Create(&Object(), _resourceBundle);
    mainButton->onClick.Add(*this, &BundleOfferView_SideMenu::OnClick);
    // Filled at once and then kept up by the event below, so it is right whether the price is
    // known already or comes later.
    priceText->text = _currentPurchase->GetPrice();
    _currentPurchase->OnPriceUpdated.Add(*priceText, &Text::SetText);
    _currentPurchase->OnPurchaseDoneEvent.Add(*this, &BundleOfferView_SideMenu::OnPurchaseDone);
}

Routine BundleOfferView_SideMenu::ShowAfterDelay() {
    animator->Play("HideIdle");
    co_await Seconds(showDelay);
    animator->Play("Show");
}

void BundleOfferView_SideMenu::OnClick() {
    if (!_isPurchase) {
        _currentPurchase->Call_Purchase();
    }
}

void BundleOfferView_SideMenu::OnPurchaseDone() {
    // Keeps OnClick from asking for a second purchase.
    _isPurchase = true;
    Object().SetActive(false);
}
