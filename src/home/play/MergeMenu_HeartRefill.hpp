#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "platform/text/LocalizedString.hpp"
#include "shop/ads/AdServices.hpp"

class Button;
class HeartCalculatorScriptable;
class MergeAdScriptable;
class MergeEventHolderSciptable;
class ResourceHolderScriptable;
class ShopBundleHolderSciptable;
class Text;

/// Shows when the next heart is due, and sells a refill for gems or one heart for an ad. It leads back to the play
/// menu.
class MergeMenu_HeartRefill : public MergeMenu_Base {
public:
    Ref<MergeAdScriptable> mergeAdSo;
    Ref<Button> closeButton;
    Ref<Button> buyButton;
    Ref<Button> adButton;
    // Hidden markers of where the buy button stands: alone, and beside the ad button.
    Ref<SceneObject> frameMiddle;
    Ref<SceneObject> frameLeft;
    Ref<Text> priceText;
    /// Its object needs a localised text too.
    Ref<Text> amountText;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;
    LocalizedString notEnoughResourceToast;
    Ref<Text> timerText;
    Ref<SceneObject> timerPackObject;
    Ref<SceneObject> pricePackObject;
    Ref<SceneObject> continueTextObject;
    Ref<SceneObject> infiniteSignObject;
    LocalizedString fullString;
    Ref<HeartCalculatorScriptable> heartCalculator;

    /// How many hearts a refill would add.
    int heartFillAmount() const;
    void MenuClose();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
    void Refresh();
    void PlaceButtons(bool offersAd);
    void RefreshTimer();
    void Buy();
    void GrantAdHeart();
    void ReturnToPlayMenu();

    AdServiceRewarded _adServiceRewarded;
};
