/*
 * Redraws the heart counter from the heart calculator, once at the start and then at a fixed
 * interval, because the timers run on without any event to announce it. Refresh first switches
 * each part on or off and then fills in the texts.
 */
#include "home/hud/HeartUIHelper.hpp"

#include "home/hud/HUDButton_Resource.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/text/Text.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

void HeartUIHelper::HandleStarted() {
    // Brought up to date first, so that the first Refresh does not draw an old timer.
    heartCalculator->RefreshReloadingHeartTimer(/*isRemovedHeart=*/false);
    Refresh();
}

void HeartUIHelper::HandleFixedStep() {
    refreshTimer += Time::kFixedDelta;
    if (refreshTimer >= refreshInterval) {
        refreshTimer = 0;
        Refresh();
    }
}

void HeartUIHelper::OpenHeartRefillMenu() {
    if (heartCalculator->IsReloadingHeart()) {
        eventHolder->CallMenuOpenEventHeartRefill.Raise();
    }
}

void HeartUIHelper::Refresh() {
    const bool isInfinite = heartCalculator->HasInfiniteTimer();
    const bool isReloading = heartCalculator->IsReloadingHeart();
    infiniteTimerObject->SetActive(isInfinite);
    heartCountText->Object().SetActive(!isInfinite);
    reloadTimerText->Object().SetActive(isReloading);
    fullTextObject->SetActive(!isInfinite && heartCalculator->IsReloadMax());

    // Unlimited hearts hide the count, so only the time left is written.
    if (isInfinite) {
        infiniteTimerText->text = heartCalculator->GetInfiniteTimerString();
        return;
    }
    hudButtonResourceHeart->RefreshText();
    if (isReloading) {
        reloadTimerText->text = heartCalculator->GetReloadTimerString(/*isClockVersion=*/true);
    }
}
