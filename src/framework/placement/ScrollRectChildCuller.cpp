/*
 * Shows or hides the target each frame by its vertical distance from the scroll view's origin.
 */
#include "framework/placement/ScrollRectChildCuller.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/ScrollView.hpp"

namespace DrelkAssets::Utilities {

void ScrollRectChildCuller::HandleCreated() {
    scrollRect = Object().FindInParents<ScrollView>();
    if (!scrollRect) {
        Log::Error("Could not find parent ScrollRect!");
        // Keeps HandleFrame from running without a scroll view.
        SetEnabled(false);
        return;
    }
    target->SetActive(false);
}

void ScrollRectChildCuller::HandleFrame() {
    const float y = scrollRect->Object().InverseTransformPoint(target->Position()).y;
    // Half of both heights: with a viewport of 600 and a target of 100, it shows while under 350
    // away.
    const bool isInView = std::abs(y) < (scrollRect->Viewport().Rect().Height() + target->Rect().Height()) / 2;
    if (isInView != target->IsActiveSelf()) {
        target->SetActive(isInView);
    }
}

}  // namespace DrelkAssets::Utilities
