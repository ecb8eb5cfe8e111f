/*
 * Shows a cell's star progress in two separate counters. The large one stays until HideMega is
 * called, while the small one hides itself through a timed routine that StarReached restarts.
 */
#include "merge/areas/MergeGridCell_LockUI.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/format.h>

namespace {

constexpr float kShowTime = 3;
constexpr float kShowTimeWhenFull = 0.3f;
/// The share of the way that the small bar still has to go that it covers in each frame.
constexpr float kFillStep = 0.02f;

}  // namespace

MergeGridCell_LockUI& MergeGridCell_LockUI::Create(const MergeGridCell_LockUI& counterTemplate, SceneObject& parent) {
    MergeGridCell_LockUI& counter = Instantiate(counterTemplate, &parent);
    for (const auto& canvas : {counter.miniCanvas, counter.megaCanvas}) {
        canvas->SetOverrideSorting(true);
        canvas->sortingOrder = counter.layerHolder->layerCloudLock;
    }
    // Both counters start hidden, whatever the template shows.
    counter.lockMiniObject->SetActive(false);
    counter.lockMegaObject->SetActive(false);
    return counter;
}

void MergeGridCell_LockUI::ShowMega(int filled, int total) {
    fillBarMega->fillAmount = Math::Progress(filled, total);
    barTextMega->SetText(fmt::format("{0}/{1}", filled, total));
    lockMegaObject->SetActive(true);
    audioPopUpOpen->Play_Flat();
}

void MergeGridCell_LockUI::HideMega() {
    lockMegaObject->SetActive(false);
    audioPopUpClose->Play_Flat();
}

void MergeGridCell_LockUI::StarReached(int oldFilled, int newFilled, int total) {
    // The bar jumps to the old share first, even if an earlier star's filling had not got that
    // far, so the routine eases over just the newest star.
    fillBarMini->fillAmount = Math::Progress(oldFilled, total);
    RestartRoutine(miniRoutine_, ShowMini(newFilled, total));
}

Routine MergeGridCell_LockUI::ShowMini(int filled, int total) {
    const float targetFill = Math::Progress(filled, total);
    // The time is fixed once per run, so a new star counts it afresh. A full bar gets 0.3 seconds
    // instead of 3.
    const float hideTime = Time::Now() + (targetFill >= 1 ? kShowTimeWhenFull : kShowTime);
    lockMiniObject->SetActive(true);
    barTextMini->SetText(fmt::format("{0}/{1}", filled, total));
    while (Time::Now() < hideTime) {
        // Each frame covers 2% of what is left, so the bar slows as it nears the target: from 0.4
        // towards 0.6 the first step reaches 0.404. At 60 frames a second, 3 seconds leave about
        // 2.6% of the way.
        fillBarMini->fillAmount = Math::Lerp(fillBarMini->fillAmount, targetFill, kFillStep);
        co_await EndOfFrame();
    }
    lockMiniObject->SetActive(false);
}
