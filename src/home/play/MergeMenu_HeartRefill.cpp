/*
 * Opens on the hub's heart event and offers gems for a full refill or an ad for one heart. While
 * it is enabled, wallet and heart changes redraw it; the timer text follows an event that is heard
 * only from opening to closing. Buying and the ad's reward both check again that a heart is
 * reloading before they change the wallet, then close the menu and ask for the play menu.
 */
#include "home/play/MergeMenu_HeartRefill.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "shop/ads/AdWatchedInfo.hpp"
#include "shop/ads/MergeAdScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

#include <fmt/core.h>

namespace {

constexpr int kFullHearts = 5;

}  // namespace

void MergeMenu_HeartRefill::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_HeartRefill::MenuClose);
    buyButton->onClick.Add(*this, &MergeMenu_HeartRefill::Buy);
    adButton->onClick.Add(*this, [this] {
        _adServiceRewarded.TryShowRewardedAd([self = Ref<MergeMenu_HeartRefill>(*this)] { self->GrantAdHeart(); }, {});
    });
}

void MergeMenu_HeartRefill::HandleEnabled() {
    eventHolder->CallMenuOpenEventHeartRefill.Add(*this, &MergeMenu_HeartRefill::AddWaitingToOpenNext);
    resourceHolder->OnResourceChangeEvent.Add(*this, &MergeMenu_HeartRefill::Refresh);
    heartCalculator->OnAddHeartEvent.Add(*this, &MergeMenu_HeartRefill::Refresh);
}

void MergeMenu_HeartRefill::HandleDisabled() {
    eventHolder->CallMenuOpenEventHeartRefill.RemoveAll(*this);
    resourceHolder->OnResourceChangeEvent.RemoveAll(*this);
    heartCalculator->OnAddHeartEvent.RemoveAll(*this);
}

// Five less the hearts in hand: 2 hearts give 3. More than five would give a negative number, so
// `Refresh` and `Buy` use it only while a heart is reloading.
int MergeMenu_HeartRefill::heartFillAmount() const {
    return kFullHearts - resourceHolder->GetAmount(ShopEnum::Heart);
}

void MergeMenu_HeartRefill::OpenNowExtra() {
    Refresh();
    RefreshTimer();
    eventHolder->OnTimerUpdateEvent.Add(*this, &MergeMenu_HeartRefill::RefreshTimer);
}

void MergeMenu_HeartRefill::Refresh() {
    const bool isReloading = heartCalculator->IsReloadingHeart();
    const bool isUnlimited = heartCalculator->HasInfiniteTimer();
    auto& amountTerm = amountText->Object().Get<LocalizedText>();
    // The same text object shows either a number, written directly with no term set, or the term
    // for full hearts.
    if (isReloading) {
        priceText->text = std::to_string(shopBundleHolder->heartRefillPrice);
        amountTerm.SetTerm(LocalizedText::kNoTerm);
        amountText->text = fmt::format("+{}", heartFillAmount());
    } else {
        amountTerm.SetTerm(fullString);
    }

    timerPackObject->SetActive(isReloading);
    pricePackObject->SetActive(isReloading);
    continueTextObject->SetActive(!isReloading);
    infiniteSignObject->SetActive(isUnlimited);
    // With unlimited hearts the amount is hidden, whichever text was just written, and the sign
    // stands for it.
    amountText->Object().SetActive(!isUnlimited);
    // While no heart is reloading there is no ad button, even if an ad could be shown.
    PlaceButtons(isReloading && mergeAdSo->CanUseRewardedAds(AdEnum::RewardedHeartRefill));
}

void MergeMenu_HeartRefill::PlaceButtons(bool offersAd) {
    frameMiddle->SetActive(false);
    frameLeft->SetActive(false);
    adButton->Object().SetActive(offersAd);
    // Position and size both come from the marker, so changing a marker in the scene changes the
    // buy button with it.
    const UiRect& frame = (offersAd ? frameLeft : frameMiddle)->Rect();
    buyButton->Object().Rect().SetAnchoredPosition(frame.AnchoredPosition()).SetSizeDelta(frame.SizeDelta());
}

void MergeMenu_HeartRefill::RefreshTimer() {
    timerText->text = heartCalculator->GetReloadTimerString(/*isClockVersion=*/false);
}

void MergeMenu_HeartRefill::Buy() {
    // When no heart is reloading, the button is only a way on to the play menu, and nothing is
    // charged.
    if (heartCalculator->IsReloadingHeart()) {
        const int price = shopBundleHolder->heartRefillPrice;
        if (resourceHolder->GetAmount(ShopEnum::Gem) < price) {
            // With too few gems nothing has been changed yet, and the menu stays open for the ad
            // or the close button.
            ToastManager::TryShowToast(notEnoughResourceToast);
            return;
        }
        resourceHolder->AddAmount(ShopEnum::Gem, -price, 0);
        // The gap is worked out now, not taken from the text on screen, so a heart that came in
        // meanwhile is not added twice.
        resourceHolder->AddAmount(ShopEnum::Heart, heartFillAmount(), 0);
    }
    ReturnToPlayMenu();
}

void MergeMenu_HeartRefill::GrantAdHeart() {
    // The hearts may have filled up while the ad ran. Then none is added, but the toast and the
    // report of the watched ad still go out.
    if (heartCalculator->IsReloadingHeart()) {
        resourceHolder->AddAmount(ShopEnum::Heart, 1, 0);
    }
    mergeAdSo->SendRewardReceivedToast();
    mergeAdSo->OnRewardedWatched(AdEnum::RewardedHeartRefill);
    ReturnToPlayMenu();
}

void MergeMenu_HeartRefill::ReturnToPlayMenu() {
    MenuClose();
    eventHolder->CallMenuOpenEventPlay.Raise();
}

void MergeMenu_HeartRefill::MenuClose() {
    // An ad's reward may arrive after the menu has closed. Stopping here keeps the event below
    // from being raised again; `ReturnToPlayMenu` still asks for the play menu.
    if (!IsOpen()) {
        return;
    }
    RemoveWaiting();
    eventHolder->OnTimerUpdateEvent.RemoveAll(*this);
    // Bought or earned hearts are added before the menu closes, so they already count here, and
    // the event is left for a player who goes without any.
    if (!heartCalculator->HasHeart()) {
        eventHolder->CloseMenuEventHeartRefillWithoutRefill.Raise();
    }
}
