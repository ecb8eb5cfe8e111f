/*
 * Shows the resource bundle that its master currently offers, and passes the claim back to that
 * master. `InitData` has to come before the opening: without a master nothing is shown, and a
 * claim only closes the menu.
 */
#include "home/menus/MergeMenu_Gift.hpp"

#include "home/rewards/RewardFlyEnum.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "shop/gifts/MenuMaster_Gift.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"

MergeMenu_Gift& MergeMenu_Gift::Create(const MergeMenu_Gift& menuTemplate, SceneObject* parent) {
    return Instantiate(menuTemplate, parent);
}

void MergeMenu_Gift::AwakeExtra() {
    mainButton->onClick.Add(*this, &MergeMenu_Gift::Claim);
}

void MergeMenu_Gift::InitData(MenuMaster_Gift& master) {
    _master = master;
    // Shown here as well as at each opening, so a menu already on screen changes to this master's
    // bundle.
    ShowGift();
}

void MergeMenu_Gift::ShowGift() {
    if (_master) {
        shopBundleOfferDisplayer->Show(_master->CurrentResourceBundle(), RewardFlyEnum::ShineInPlace);
    }
}

void MergeMenu_Gift::Claim() {
    if (_master) {
        _master->OnClaimGift();
    }
    RemoveWaiting();
}
