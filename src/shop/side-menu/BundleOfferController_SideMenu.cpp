/*
 * Rebuilds the banners whenever it is enabled: the brains are asked first, then their answers
 * become views in the brains' order.
 */
#include "shop/side-menu/BundleOfferController_SideMenu.hpp"

#include "home/views/Children.hpp"
#include "shop/side-menu/BundleOfferBrainScriptable.hpp"
#include "shop/side-menu/BundleOfferView_SideMenu.hpp"

void BundleOfferController_SideMenu::HandleEnabled() {
    if (editorImage) {
        editorImage->SetActive(false);
    }
    FindingBundles();
    CreateView();
}

void BundleOfferController_SideMenu::FindingBundles() {
    // The list outlives a disabling, so without this the last visit's bundles would be offered
    // again.
    possibleBundles.clear();
    for (const Ref<BundleOfferBrainScriptable>& brain : offerBrains) {
        if (ShopResourceBundle bundle; brain->TryGetBundle(bundle)) {
            possibleBundles.push_back(std::move(bundle));
        }
    }
}

void BundleOfferController_SideMenu::CreateView() {
    // Banners hidden after a purchase are still children here.
    DestroyChildren(*viewParent);
    for (const ShopResourceBundle& bundle : possibleBundles) {
        BundleOfferView_SideMenu::Create(*viewPref, viewParent.Get(), bundle);
    }
}
