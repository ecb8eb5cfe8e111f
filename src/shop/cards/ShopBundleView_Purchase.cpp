/*
 * Sells a bundle for money: Init stores the bundle, shows its price and lets the subclass draw the
 * rest, and a click opens a purchase request. The flag isBuying_ links click and request, so that
 * a card has no more than one request open at a time. The large card shows a group for each kind
 * of resource it knows, the small one only the count of the first resource.
 */
#include "shop/cards/ShopBundleView_Purchase.hpp"

#include "framework/utilities/GlobalMethodHelper.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/TextHolderScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"
#include "shop/purchase/PurchaseRequests.hpp"
#include "shop/store/ShoppingManager.hpp"

using namespace Monetization::Shopping;

namespace {

constexpr float kSignSeconds = 7;
constexpr float kBundleIconScale = 1.5f;

}  // namespace

void ShopBundleView_PurchaseBase::Init(const ShopResourceBundle& bundle) {
    // Stored first, because the price text and RefreshGraphic both read it through Bundle().
    _resourceBundleInfo = bundle;
    UpdatePriceText();
    // The text written above may lack the store's price, so it is written again once the store
    // reports that it is initialized.
    if (!ShoppingManager::IsInitialized()) {
        ShoppingManager::Initialized.Add(*this, &ShopBundleView_PurchaseBase::UpdatePriceText);
    }
    RefreshGraphic();
}

void ShopBundleView_PurchaseBase::UpdatePriceText() {
    priceText->text = PriceOrDots(ShoppingManager::GetProductPriceString(Bundle().productId));
}

void ShopBundleView_PurchaseBase::OnClickExtra() {
    // The exchange sets the flag and returns its old value: the first click gets false and goes
    // on, a second one before the request settles gets true and stops.
    if (std::exchange(isBuying_, true)) {
        return;
    }
    PurchaseRequest request{
        .bundle = Bundle(), .wallet = resourceHolder, .toasts = textHolder, .signSeconds = kSignSeconds};
    // Must be attached before Open, which takes the request over by move.
    request.Settled.Add(*this, [this] { isBuying_ = false; });
    if (!PurchaseRequests::Current().Open(std::move(request))) {
        isBuying_ = false;
    }
}

void ShopBundleView_Purchase_Large::RefreshGraphic() {
    bundleText->SetTerm(Bundle().name);
    // Hides all four groups so that only those found in this bundle come back on, through
    // ShowResource.
    for (const Ref<SceneObject>& group : {gemObject, heartObject, boosterObject, powerUpObject}) {
        group->SetActive(false);
    }
    backgroundImage->sprite = shopBundleHolder->GetBundleBackgroundSprite(Bundle().menuIndex);
    const Ref<Sprite> icon = shopBundleHolder->GetBundleIconSprite(Bundle().hudIndex);
    GlobalMethodHelper::ImageMethod_SetSpriteSizeAndPivot(*bundleIconImage, icon, kBundleIconScale);
    for (const ShopResourceClass& resource : Bundle().resources) {
        ShowResource(resource);
    }
}

void ShopBundleView_Purchase_Large::ShowResource(const ShopResourceClass& resource) {
    const auto show = [&](const Ref<SceneObject>& group, const std::vector<Ref<Text>>& amounts) {
        group->SetActive(true);
        // A BoosterAll resource writes the same amount into each of boosterTexts; the other kinds
        // pass a list of one.
        for (const Ref<Text>& amount : amounts) {
            amount->text = textHolder->GetResourceShowText(resource);
        }
    };
    switch (resource.type) {
        case ShopEnum::Gem:
            return show(gemObject, {gemText});
        case ShopEnum::Heart:
            return show(heartObject, {heartText});
        case ShopEnum::PowerUpAll:
            return show(powerUpObject, {powerUpText});
        case ShopEnum::BoosterAll:
            return show(boosterObject, boosterTexts);
        default:
            // A kind without a group is logged and left off the card, and the remaining resources
            // are still shown.
            Log::Error("ERROR: shop bundle inf NOT find. type {0}", ToString(resource.type));
    }
}

void ShopBundleView_Purchase_Small::RefreshGraphic() {
    // The bundle needs at least one resource, since at() throws on an empty list.
    gemText->text = std::to_string(Bundle().resources.at(0).count);
    if (bundleIconImage) {
        bundleIconImage->sprite = shopBundleHolder->GetBundleIconSprite(Bundle().hudIndex);
    }
}
