/*
 * Sells a fixed-size pack of one powerup for gems. The open event brings the powerup's type, which
 * is stored until the menu's turn comes; OpenNowExtra then works out the price and fills in the
 * texts, and Buy charges that same price. Closing, with or without a purchase, asks for the play
 * menu again.
 */
#include "home/play/MergeMenu_PowerupBuy.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/text/LocalizedString.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopResourceClass.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"
#include "services/wallet/TextHolderScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

int MergeMenu_PowerupBuy::PackPrice(int unitPrice, int count) {
    // The division is done in float so that the fraction survives until the rounding: 130 gems
    // times 3 is 390, which gives 3.9, then 4, then 400. Integer division would have cut it to
    // 300.
    constexpr int kStep = 100;
    return Math::RoundToInt(static_cast<float>(unitPrice * count) / kStep) * kStep;
}

void MergeMenu_PowerupBuy::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_PowerupBuy::MenuClose);
    mainButton->onClick.Add(*this, &MergeMenu_PowerupBuy::Buy);
}

void MergeMenu_PowerupBuy::HandleEnabled() {
    eventHolder->CallMenuOpenEventPowerupBuy.Add(*this, &MergeMenu_PowerupBuy::MenuOpen);
}

void MergeMenu_PowerupBuy::HandleDisabled() {
    eventHolder->CallMenuOpenEventPowerupBuy.RemoveAll(*this);
}

void MergeMenu_PowerupBuy::MenuOpen(ShopEnum type) {
    // Stored before queueing, because OpenNowExtra takes no argument and reads the type from here.
    _powerupType = type;
    AddWaitingToOpenNext();
}

void MergeMenu_PowerupBuy::MenuClose() {
    // The play menu is put in the queue before this one leaves it, so it is already waiting when
    // this menu goes.
    eventHolder->CallMenuOpenEventPlay.Raise();
    RemoveWaiting();
}

void MergeMenu_PowerupBuy::OpenNowExtra() {
    // Kept in a field so that Buy charges exactly the amount that was displayed.
    _price = PackPrice(shopBundleHolder->GetResourcePrice(_powerupType), itemCount);
    const LocalizedString name = textHolder->GetResourceName(_powerupType);
    titleText->SetTerm(name);
    contentText->Set("NAME", name.Translate());
    itemImage->sprite = spriteHolder->GetSprite(_powerupType);
    priceText->text = std::to_string(_price);
    countText->text = textHolder->GetCountText(itemCount);
}

void MergeMenu_PowerupBuy::Buy() {
    // A balance equal to the price is enough. On refusal the menu stays open and nothing is
    // charged.
    if (resourceHolder->GetAmount(ShopEnum::Gem) < _price) {
        ToastManager::TryShowToast(textHolder->notEnoughGemToast);
        return;
    }
    resourceHolder->AddAmount(ShopEnum::Gem, -_price, 0);
    resourceHolder->AddAmount(_powerupType, itemCount, 0);
    // The pack has already been added to the wallet here, so without a RewardMaster only the
    // reward display is skipped.
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewards(ShopResourceClass{_powerupType, itemCount});
    }
    MenuClose();
}
