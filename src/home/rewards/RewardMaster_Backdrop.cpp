/*
 * Fades a backdrop along a curve on each Show; a new call replaces the run in progress and starts
 * the curve afresh.
 */
#include "home/rewards/RewardMaster_Backdrop.hpp"

#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"

void RewardMaster_Backdrop::HandleCreated() {
    backdropCanvas->SetOverrideSorting(true);
    backdropCanvas->sortingOrder = layerHolder->layerRewardingBase;
    backdropCanvas->Object().SetActive(false);
}

void RewardMaster_Backdrop::Show(float duration) {
    RestartRoutine(show_, Dim(duration));
}

Routine RewardMaster_Backdrop::Dim(float duration) {
    canvasGroup->Object().SetActive(true);
    // A duration of 0 skips the loop, so nothing is divided by it and the group is hidden at once.
    for (float time = 0; time < duration; time += Time::Delta()) {
        canvasGroup->alpha = alphaCurve.Evaluate(time / duration);
        co_await EndOfFrame();
    }
    canvasGroup->Object().SetActive(false);
}
