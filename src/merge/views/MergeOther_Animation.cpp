/*
 * Hides its object at creation unless it was ordered, and on an order shows it, plays the clip and
 * hides it again.
 */
#include "merge/views/MergeOther_Animation.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Log.hpp"

void MergeOther_Animation::HandleCreated() {
    if (!isOrdered) {
        Object().SetActive(false);
        Log::Warning("Warning: prevent keep this active");
    }
}

void MergeOther_Animation::ActivationTimer(float activeDuration) {
    // Must come before the activation, which may run HandleCreated and would then hide the object
    // again.
    isOrdered = true;
    Object().SetActive(true);
    anim->SetDefaultClip(_animationClip);
    anim->Play();
    RunAfter(activeDuration, [this] { Object().SetActive(false); });
}
