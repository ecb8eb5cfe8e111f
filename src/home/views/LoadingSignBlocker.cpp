#include "home/views/LoadingSignBlocker.hpp"

void LoadingSignBlocker::HandleCreated() {
    if (!Instance) {
        Instance = *this;
    }
}

void LoadingSignBlocker::ActiveBlocker(float duration) {
    DeactivateBlocker();
    blockerObject->SetActive(true);
    block_ = RunAfter(duration, [this] { DeactivateBlocker(); });
}

void LoadingSignBlocker::DeactivateBlocker() {
    if (block_.IsRunning()) {
        block_.Stop();
        blockerObject->SetActive(false);
    }
}
