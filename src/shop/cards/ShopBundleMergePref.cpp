/*
 * Shows one merge item for sale for coins and carries out the purchase. The card is drawn as
 * locked, sold out or on sale, according to the saved grid cell count and the number left to buy.
 * A purchase takes the coins, releases the item as a storage bubble, and passes the bundle that
 * the holder returns to SetInfo, which redraws the card. The other methods read the bundle without
 * a null check, so SetInfo has to come first.
 */
#include "shop/cards/ShopBundleMergePref.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "framework/utilities/GlobalMethodHelper.hpp"
#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

ShopBundleMergePref& ShopBundleMergePref::Create(SceneObject* parent, std::shared_ptr<ShopMergeBundle> bundle) const {
    ShopBundleMergePref& card = Instantiate(*this, parent);
    card.SetInfo(std::move(bundle));
    return card;
}

void ShopBundleMergePref::HandleStarted() {
    ShopCard::HandleStarted();
    purchaseButton->onClick.Add(*this, &ShopBundleMergePref::Purchase);
    lockButton->onClick.Add(*this, &ShopBundleMergePref::OnLockButton);
}

void ShopBundleMergePref::SetInfo(std::shared_ptr<ShopMergeBundle> bundle) {
    // The bundle must not be null, because the redraw below reads it at once.
    _mergeBundleInfo = std::move(bundle);
    RefreshGraphic();
}

void ShopBundleMergePref::SetData(float newShowDelay) {
    showDelay = newShowDelay;
    RefreshGraphic();
    RestartShow();
}

bool ShopBundleMergePref::IsLockToShow() const {
    // The saved count is read anew at each call, but a card already drawn as locked keeps that
    // look until the next RefreshGraphic.
    return _mergeBundleInfo->IsLockToShow(saveIntOpenGridCell->intValue());
}

void ShopBundleMergePref::Purchase() {
    // A price equal to the balance is accepted: 50 coins buy an item priced at 50. Both checks
    // come before any coins are taken, so a refused purchase changes nothing.
    if (resourceHolder->GetAmount(ShopEnum::Coin) < _mergeBundleInfo->price) {
        ToastManager::TryShowToast(notEnoughResourceToast);
        return;
    }
    if (_mergeBundleInfo->numberToBuy <= 0) {
        return;
    }
    resourceHolder->AddAmount(ShopEnum::Coin, -_mergeBundleInfo->price, 0);
    // The bubble starts where the icon is, so the icon's place on the canvas is converted to a
    // world position. This happens before SetInfo, which hides the icon if that was the last one.
    const Vector3 position =
        MergeDragPosHelper::ConvertRectToWorldPos(iconImage->Object(), MergeDragPosHelper::GetGridCanvas());
    eventHolder->OnBubbleItemCreateEvent.Raise(_mergeBundleInfo->itemInfo, position, MergeBubbleEnum::Storage);
    ToastManager::TryShowToast(purchaseDoneToastString);
    SetInfo(shopBundleHolder->BungleMergePurchasedOnce(_mergeBundleInfo));
}

void ShopBundleMergePref::OnLockButton() {
    // A tap on a card that is not locked does nothing here.
    if (IsLockToShow()) {
        ToastManager::TryShowToast(openMoreGridToastString);
    }
}

void ShopBundleMergePref::RefreshGraphic() {
    const bool isLocked = IsLockToShow();
    // The lock goes first, so a locked bundle with none left still shows as locked. Exactly one of
    // the three states holds.
    const bool isSoldOut = !isLocked && _mergeBundleInfo->numberToBuy <= 0;
    const bool isOnSale = !isLocked && !isSoldOut;
    soldOutObject->SetActive(isSoldOut);
    // The icon stays on for a locked card too, since it carries the lock sprite.
    iconImage->Object().SetActive(!isSoldOut);
    nameText->Object().SetActive(isOnSale);
    levelText->Object().SetActive(isOnSale);
    numberToBuyText->Object().SetActive(isOnSale);
    purchaseButton->Object().SetActive(isOnSale);
    if (isLocked) {
        iconImage->sprite = lockSprite;
    } else if (isOnSale) {
        ShowItem();
    }
}

void ShopBundleMergePref::ShowItem() {
    const MergeItemInfoClass& item = _mergeBundleInfo->itemInfo;
    // The sprite is set at every redraw because the same image may have shown the lock before.
    GlobalMethodHelper::ImageMethod_SetSpriteSizeAndPivot(*iconImage, _itemHolder->GetItemSprite(item), 1);
    // If the item type has no pack, the name text keeps what it showed before.
    if (const MergeItemHolderClass* chain = _itemHolder->GetItemPack(item.type)) {
        nameText->SetTerm(chain->itemName);
    }
    levelText->Set("LEVEL", item.level);
    numberToBuyText->Set("COUNT", _mergeBundleInfo->numberToBuy);
    priceText->text = std::to_string(_mergeBundleInfo->price);
}
