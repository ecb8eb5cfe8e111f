/*
 * Shows a blocking sign for a limited time, and lets other code reach it through two free
 * functions and the first instance created.
 */
#include "home/views/LoadingSignBlocker.hpp"

void LoadingSignBlocker::HandleCreated() {
    if (!Instance) {
        Instance = *this;
    }
}

void LoadingSignBlocker::ActiveBlocker(float duration) {
    // Cancels the earlier timer, so the latest call sets the end: 2 seconds asked for 1 second
    // into a 5 second block ends it at 3.
    DeactivateBlocker();
    blockerObject->SetActive(true);
    block_ = RunAfter(duration, [this] { DeactivateBlocker(); });
}

void LoadingSignBlocker::DeactivateBlocker() {
    // The timer's own action comes through here too, so hiding relies on the handle still counting
    // as running at that moment.
    if (block_.IsRunning()) {
        block_.Stop();
        blockerObject->SetActive(false);
    }
}

void ShowLoadingSign(float duration) {
    if (LoadingSignBlocker::Instance) {
        LoadingSignBlocker::Instance->ActiveBlocker(duration);
    }
}

void HideLoadingSign() {
    if (LoadingSignBlocker::Instance) {
        LoadingSignBlocker::Instance->DeactivateBlocker();
    }
}
