/*
 * Shows a cover over the start-up scene and fades it by curve, once in a run. Activation is the
 * way in: it counts the use, wakes the object and starts Lift, which puts the object back to
 * sleep.
 */
#include "home/startup/LogInFadeIn.hpp"

#include "platform/ui/CanvasGroup.hpp"

void LogInFadeIn::HandleCreated() {
    if (!_isActivate) {
        Object().SetActive(false);
    }
}

void LogInFadeIn::Activation() {
    if (*_fadeInCount > 0) {
        return;
    }
    ++*_fadeInCount;
    // Set before the object is made active, because HandleCreated hides an object whose flag is
    // still false.
    _isActivate = true;
    Object().SetActive(true);
    StartRoutine(Lift());
}

Routine LogInFadeIn::Lift() {
    // A duration of zero skips the loop, so the division by duration is never reached.
    for (float time = 0; time < duration; time += Time::Delta()) {
        canvasGroup->alpha = fadeInCurve.Evaluate(time / duration);
        co_await NextFrame();
    }
    canvasGroup->alpha = 0;
    _isActivate = false;
    Object().SetActive(false);
}
