/*
 * Answers taps on the plain HUD buttons by raising events, and keeps the alert badges of two of
 * them up to date. Each OnClickButton runs the shared HUDButton handling first and then raises its
 * own event, so a menu is opened by whoever listens and not from here. No badge state is kept:
 * RefreshBadge asks the catalogue or the permission afresh whenever it is called.
 */
#include "home/hud/HUDButton_Menus.hpp"

#include "home/hud/BadgeMarker.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "services/wallet/ShopEnum.hpp"

void HUDButton_Collection::HandleCreated() {
    ListenTo(*thisButton);
    RefreshBadge();
}

// Both events can change the badge's answer: a claim may use up the last waiting gift, and a
// discovery may add one. Whatever is added here has to be removed in HandleDisabled, or a second
// enable would add it again.
void HUDButton_Collection::HandleEnabled() {
    eventHolder->OnCollectionClaimGiftEvent.Add(*this, &HUDButton_Collection::RefreshBadge);
    eventHolder->OnCollectionNewDiscoveryEvent.Add(*this, &HUDButton_Collection::RefreshBadge);
}

void HUDButton_Collection::HandleDisabled() {
    eventHolder->OnCollectionClaimGiftEvent.Remove(*this, &HUDButton_Collection::RefreshBadge);
    eventHolder->OnCollectionNewDiscoveryEvent.Remove(*this, &HUDButton_Collection::RefreshBadge);
}

void HUDButton_Collection::OnClickButton() {
    HUDButton::OnClickButton();
    eventHolder->CallMenuOpenEventCollcetion.Raise();
}

void HUDButton_Collection::RefreshBadge() {
    badgeMarker->ShowAlert(itemHolder->HasCollectionGift_AllItems());
}

void HUDButton_Profile::OnClickButton() {
    HUDButton::OnClickButton();
    eventHolder->CallMenuOpenEventProfile.Raise();
}

void HUDButton_Settings::OnClickButton() {
    HUDButton::OnClickButton();
    eventHolder->CallMenuOpenEventSettings.Raise();
}

void HUDButton_Shop::HandleCreated() {
    ListenTo(*_button);
    RefreshBadge();
    permissionFreeChest->OnChangeCondition.Add(*this, &HUDButton_Shop::RefreshBadge);
}

void HUDButton_Shop::OnClickButton() {
    HUDButton::OnClickButton();
    // Asks for the shop at coins, whereas HUDButton_Resource raises the same event with its own
    // resource.
    eventHolder->CallMenuOpenEventShop.Raise(ShopEnum::Coin);
}

void HUDButton_Shop::RefreshBadge() {
    badgeMarker->ShowAlert(permissionFreeChest->CanExecute());
}

// The action goes to the new copy and not to the template, which stays unchanged and can be used
// again.
HUDButton_Update& HUDButton_Update::Create(const HUDButton_Update& buttonTemplate, SceneObject* parent,
                                           Action openMenuAction) {
    HUDButton_Update& button = Instantiate(buttonTemplate, parent);
    button.OpenMenuAction.AddStatic(std::move(openMenuAction));
    return button;
}

void HUDButton_Update::OnClickButton() {
    HUDButton::OnClickButton();
    OpenMenuAction.Raise();
}
