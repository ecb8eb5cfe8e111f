/*
 * Plays the toaster's pop and hands the toast's starting position to whoever asked for it. The
 * callback waits until the animation's event collects the letter, and a later event takes the
 * toaster off the top.
 */
#include "match3/presentation/obstacles/ToasterGraphic.hpp"

#include "match3/level/ObstacleTargets.hpp"
#include "platform/animation/Animator.hpp"

void ToasterGraphic::HandleEnabled() {
    // Its last board may have gone in the middle of a pop.
    isAnimating = false;
    // No toaster is set until the graphic is first applied.
    if (toaster) {
        AnimationEnd();
    }
}

void ToasterGraphic::Apply_Internal(Toaster& content) {
    toaster = content;
    Listen(target->Completed, &ToasterGraphic::TargetCompletedEventHandler);
}

void ToasterGraphic::AnimateExplode(ToastCallback onFinished) {
    // Marks the pop as begun and tells whether one was already under way. A second call is
    // answered from the toaster's own position and leaves the waiting callback in place.
    if (std::exchange(isAnimating, true)) {
        onFinished(Object().Position());
        return;
    }
    toaster->SetOnTop(true);
    anim->Play("Hit");
    animFinishCallback = std::move(onFinished);
}

void ToasterGraphic::CollectLetter() {
    if (animFinishCallback) {
        animFinishCallback(letterPoint->Position());
    }
    isAnimating = false;
}

void ToasterGraphic::TargetCompletedEventHandler() {
    if (IsActiveAndEnabled()) {
        anim->Play("Finish");
    }
}
