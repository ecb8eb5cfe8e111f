/*
 * Keeps a hand over its target by setting its anchors to the target's viewport position. A new
 * target starts a glide, which owns the anchors until it ends; from then on the frame handler
 * updates them while the hand is shown. Setting a target does not show the hand: that takes a call
 * to SetIsShown.
 */
#include "framework/tutorial/TutorialHandClickManager.hpp"

#include "framework/tutorial/TutorialProvider.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/UiRect.hpp"

void TutorialHandClickManager::HandleCreated() {
    camera = Camera::Main();
}

void TutorialHandClickManager::HandleFrame() {
    if (_isShown && !_target.Transform) {
        SetIsShown(false);
    } else if (_isShown && !glide_.IsRunning()) {
        const Vector3 point = GetTargetViewportPosition(_target);
        SetAnchors(point.x, point.y);
    }
}

void TutorialHandClickManager::SetTarget(const HandTarget& target) {
    _target = target;
    if (_target.Transform) {
        AnimateTargetSwitch();
    } else {
        SetIsShown(false);
    }
}

void TutorialHandClickManager::SetIsShown(bool isShown) {
    _isShown = isShown;
    animator->SetBool(isShownAnimatorParameter, isShown);
}

Vector3 TutorialHandClickManager::GetTargetViewportPosition(const HandTarget& target) const {
    return target.GetViewportPosition(camera, tutorialProvider->TutorialCanvasRectTransform());
}

void TutorialHandClickManager::SetAnchors(float x, float y) {
    // Anchors are fractions of the parent, so the viewport point (0.5, 0.5) is its middle.
    Object().Rect().SetAnchor({x, y});
}

Routine TutorialHandClickManager::GlideToTarget() {
    const Vector2 from = Object().Rect().AnchorMin();
    const float start = Time::RealNow();
    while (_target.Transform) {
        const float t = Math::Progress(Time::RealNow() - start, targetSwitchDuration);
        // The target's position is read anew each frame, so a moving target is still met. From x
        // 0.2 to 0.8, a curve value of 0.5 gives 0.5.
        const Vector2 point = Math::Lerp(from, GetTargetViewportPosition(_target), targetSwitchCurve.Evaluate(t));
        SetAnchors(point.x, point.y);
        if (t >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}
