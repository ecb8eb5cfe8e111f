/*
 * Places a hole over its target and keeps it there: Show copies the properties and sets up the
 * circle and the hand, and SetPosition then runs again on each frame. One area can serve interface
 * and world targets in turn, so Show also resets the part of the rect that SetPosition leaves
 * alone.
 */
#include "framework/tutorial/TutorialVisibleArea.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Image.hpp"

namespace DrelkAssets::Tutorial {

namespace {

constexpr float kCircleDelay = 0.5f;

}  // namespace

void TutorialVisibleArea::HandleCreated() {
    camera = Camera::Main();
}

void TutorialVisibleArea::Show(const Properties& shown) {
    if (!shown.target) {
        Log::Warning("Visible area cannot be shown without a target!");
        Hide();
        return;
    }
    properties = shown;
    circleHolder->SetLocalScale(properties.scale > 0 ? properties.scale : 1);
    Object().SetActive(true);
    clickableArea->Object().SetActive(properties.clickable);

    // Ends a circle wait from an earlier Show, which could otherwise switch the circle on for
    // properties that ask for none.
    StopAllRoutines();
    outerCircle->SetActive(properties.showCircle && !isTinted);
    if (properties.showCircle && isTinted) {
        StartRoutine(ShowCircleOnceTinted());
    }
    tutorialHand->SetActive(false);
    if (properties.showHand) {
        RunAfter(handDelay, [this] { ActivateHand(); });
    }

    // An interface target moves the object itself, so its anchor is centred; a world target moves
    // the anchor, so its offset from there must be zero.
    if (properties.isCanvas) {
        Object().Rect().SetAnchor(Anchor::kCenter);
    } else {
        Object().Rect().SetAnchoredPosition({});
    }
    SetPosition();
}

Routine TutorialVisibleArea::ShowCircleOnceTinted() {
    co_await RealSeconds(kCircleDelay);
    outerCircle->SetActive(true);
}

void TutorialVisibleArea::SetPosition() {
    if (!properties.target) {
        Hide();
    } else if (properties.isCanvas) {
        Object().SetPosition(properties.target->Position());
    } else {
        // Viewport coordinates serve directly as an anchor: a target at 0.5, 0.5 puts the area in
        // the middle of its parent.
        Object().Rect().SetAnchor(camera->WorldToViewportPoint(properties.target->Position()));
    }
}

}  // namespace DrelkAssets::Tutorial
