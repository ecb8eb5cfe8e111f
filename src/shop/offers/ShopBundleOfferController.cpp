/*
 * Joins one offer's HUD button, menu and purchase. Create builds the parts and links them: the HUD
 * button opens the menu, and the menu's purchase button leads to Call_Purchase. Prices come back
 * through UpdatePrice, and a recorded purchase ends in PurchaseDone. HandleStarted relies on the
 * bundle and menu that Create has filled in.
 */
#include "shop/offers/ShopBundleOfferController.hpp"

#include "home/hud/HUDButton_ShopBundleOffer.hpp"
#include "platform/scene/Templates.hpp"
#include "shop/offers/MergeMenu_ShopBundleOffer.hpp"
#include "shop/offers/ShopBundleOfferMaster.hpp"
#include "shop/offers/ShopBundleSessionOpened.hpp"

ShopBundleOfferController& ShopBundleOfferController::Create(SceneObject* parent, ShopBundleOfferMaster& master,
                                                             const HUDButton_ShopBundleOffer& hudTemplate,
                                                             const MergeMenu_ShopBundleOffer& menuTemplate,
                                                             const ShopResourceBundle& bundle, MenuEnum id) const {
    ShopBundleOfferController& offer = Instantiate(*this, parent);
    offer.shopResourceBundle = bundle;
    offer._offerMaster = master;
    // Here "this" is the template, so the action has to hold the new copy.
    const Action openMenu = [owner = Ref<ShopBundleOfferController>(offer)] { owner->HUDAction(); };
    offer._hud = HUDButton_ShopBundleOffer::Create(hudTemplate, master.hudParent.Get(), openMenu, bundle);
    offer._menu = menuTemplate.Create(master.menuParent.Get(), bundle, id);
    offer._menu->OnPurchasePressedEvent.Add(offer, &ShopBundleOfferController::OnPurchasePress);
    offer._menu->MenuClose();
    // True once per uid in a run, so on a later visit to the scene the menu waits for its HUD
    // button. A bundle with an empty uid does not open by itself.
    if (ShopBundleSessionOpened::TryMarkOpened(bundle.Uid())) {
        offer._menu->MenuOpen();
    }
    return offer;
}

void ShopBundleOfferController::HandleStarted() {
    UpdatePrice();
    // Added before InitShop, because Call_Init raises this event at once when the store is already
    // initialized.
    Call_OnUpdatePriceTextEvent.Add(*this, &ShopBundleOfferController::UpdatePrice);
    InitShop();
    Call_OnPurchaseDoneSuccessEvent.Add(*this, &ShopBundleOfferController::PurchaseDone);
}

void ShopBundleOfferController::HUDAction() {
    _menu->MenuOpen();
}

void ShopBundleOfferController::UpdatePrice() {
    // PurchaseDone destroys the menu but not this controller, so a price can still arrive
    // afterwards.
    if (_menu) {
        _menu->RefreshPrice(Call_GetPriceString());
    }
}

void ShopBundleOfferController::InitShop() {
    Call_SetInfo(shopResourceBundle.productId, shopResourceBundle);
    Call_Init();
}

void ShopBundleOfferController::PurchaseDone() {
    if (_menu) {
        _menu->MenuClose();
        _menu->Object().Destroy();
        _hud->Object().Destroy();
    }
}
