/*
 * Keeps one resource's counter in step with the wallet: change events for other resources are
 * ignored, and a match makes RefreshText read the whole amount anew instead of adding a
 * difference.
 */
#include "home/hud/HUDButton_Resource.hpp"

#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/text/Text.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

void HUDButton_Resource::HandleCreated() {
    resourceHolder->OnResourceChangeEvent.Add(*this, [this](::ShopEnum changed) {
        if (changed == _shopEnum) {
            RefreshText();
        }
    });
}

void HUDButton_Resource::RefreshText() {
    amountText->text = std::to_string(resourceHolder->GetAmount(_shopEnum));
}

void HUDButton_Resource::OpenShop() {
    eventHolder->CallMenuOpenEventShop.Raise(_shopEnum);
}
