/*
 * Turns the pointer events of one finger into start, continue, hold and end events. The press that
 * starts a touch fixes the finger, and the others can neither restart nor end it. Hits and
 * position are refreshed just from the followed finger, and the listeners get the latest ones.
 */
#include "merge/touch/MergeGridTouch.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/UiEvents.hpp"

void MergeGridTouch::LookUnder(const PointerEvent& event) {
    pointerPosition = Vector3(event.position, 0);
    UiEvents::RaycastAll(event.position, raycastResults);
}

void MergeGridTouch::OnPointerDown(const PointerEvent& event) {
    if (isPointerDown) {
        return;
    }
    isPointerDown = true;
    finger_ = event.finger;
    LookUnder(event);
    OnTouchStartEvent.Raise(raycastResults, pointerPosition);
}

void MergeGridTouch::OnDrag(const PointerEvent& event) {
    if (IsFollowing(event)) {
        LookUnder(event);
    }
    // A pinch goes on while only the second finger moves.
    if (isPointerDown) {
        OnTouchContinueEvent.Raise(raycastResults, pointerPosition);
    }
}

void MergeGridTouch::OnPointerUp(const PointerEvent& event) {
    if (!IsFollowing(event)) {
        return;
    }
    isPointerDown = false;
    Log::Info("OnPointerUp {}", Object().Name());
    LookUnder(event);
    OnTouchEndEvent.Raise(raycastResults, pointerPosition);
}

void MergeGridTouch::HandleLateFrame() {
    // No new raycast here: a finger at rest repeats its last hits, which lets listeners measure
    // how long it stays.
    if (isPointerDown) {
        OnTouchHoldEvent.Raise(raycastResults, pointerPosition);
    }
}
