/*
 * Goes through the bundle offers once at the start and gives each eligible one a controller, built
 * from a HUD template, a menu template and a menu id of its own. Offers are served in list order,
 * so the later ones go without when the ids run out.
 */
#include "shop/offers/ShopBundleOfferMaster.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"
#include "shop/offers/ShopBundleOfferController.hpp"

void ShopBundleOfferMaster::HandleStarted() {
    for (const ShopResourceBundle& bundle : shopBundleHolder->AllBundleOffers()) {
        // The last condition also guarantees that the index used below is not -1.
        if (shopBundleHolder->IsUidPurchased(bundle.Uid()) || !bundle.CanShowNow(playHolder->GetLevelNum()) ||
            !HasAvailableMenuEnum()) {
            continue;
        }
        const MenuEnum id = offerMenuEnums[AvailableMenuEnumIndex()];
        // Marked at once, or the next offer would be given the same id.
        AddOfferMenuEnumUsed(id);
        offerControllerPref->Create(&Object(), *this, GetHUD(bundle.hudIndex), GetMenu(bundle.menuIndex), bundle, id);
    }
}

int ShopBundleOfferMaster::AvailableMenuEnumIndex() const {
    for (int i = 0; i < Lists::Count(offerMenuEnums); ++i) {
        if (!Lists::Contains(_offerMenuUsedEnums, offerMenuEnums[i])) {
            return i;
        }
    }
    return -1;
}

HUDButton_ShopBundleOffer& ShopBundleOfferMaster::GetHUD(int index) const {
    // With three templates, an index of 5 becomes 2 and an index of -1 becomes 0.
    return *hudList.at(Math::Clamp(index, 0, Lists::Count(hudList) - 1));
}

MergeMenu_ShopBundleOffer& ShopBundleOfferMaster::GetMenu(int index) const {
    return *menuList.at(Math::Clamp(index, 0, Lists::Count(menuList) - 1));
}
