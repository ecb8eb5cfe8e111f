/*
 * Whenever the screen is shown, asks if a rewarded ad may be offered, then places the buy button
 * and sizes the box to match.
 */
#include "match3/level/loss/AddMovesScreen_AdLayout.hpp"

#include "platform/scene/UiRect.hpp"
#include "shop/ads/MergeAdScriptable.hpp"

void AddMovesScreen_AdLayout::RefreshLayout() {
    const bool hasAd = mergeAdSo->CanUseRewardedAds(AdEnum::RewardedExtraMoves);
    frameTop->SetActive(false);
    frameMiddle->SetActive(false);
    adRect->SetActive(hasAd);

    // A deactivated frame still lends its size and position.
    const UiRect& frame = (hasAd ? frameTop : frameMiddle)->Rect();
    buyRect->Rect().SetSizeDelta(frame.SizeDelta()).SetAnchoredPosition(frame.AnchoredPosition());
    UiRect& box = boxRect->Rect();
    box.SetSizeDelta({box.SizeDelta().x, hasAd ? boxHeight_WithAd : boxHeight_NoAd});
}
