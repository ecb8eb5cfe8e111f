/*
 * Holds a blocker object active while either of two countdowns runs: an ordinary one local to the
 * routine, and a forced one kept in a field so that it outlives a restart. Starting a block
 * replaces the running routine.
 */
#include "home/views/TouchBlocker.hpp"

void TouchBlocker::HandleCreated() {
    if (!Instance) {
        Instance = *this;
    }
}

void TouchBlocker::ActiveBlocker(float duration) {
    RestartRoutine(block_, Block(duration));
}

void TouchBlocker::ActiveBlocker_Force(float forceDuration) {
    _forceBlockDuration = std::max(_forceBlockDuration, forceDuration);
    ActiveBlocker(0);
}

void TouchBlocker::DeactivateBlocker() {
    if (_forceBlockDuration <= 0) {
        DeactivateBlocker_Force();
    }
}

void TouchBlocker::DeactivateBlocker_Force() {
    _forceBlockDuration = 0;
    block_.Stop();
    if (blockerObject) {
        blockerObject->SetActive(false);
    }
}

Routine TouchBlocker::Block(float duration) {
    blockerObject->SetActive(true);
    co_await NextFrame();
    // Both run down together, so 1 second ordinary and 3 forced block for about 3, not 4.
    while (duration > 0 || _forceBlockDuration > 0) {
        duration -= Time::Delta();
        _forceBlockDuration = std::max(0.0f, _forceBlockDuration - Time::Delta());
        co_await NextFrame();
    }
    blockerObject->SetActive(false);
}
