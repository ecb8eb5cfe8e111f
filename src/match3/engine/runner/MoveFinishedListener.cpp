/*
 * Follows the runner's limit and busy state to find where each move begins and ends. A drop of the
 * limit opens a move; the next change from busy to idle, or another drop before it, closes it and
 * raises MoveFinished. Powerups merged in between decide the flag that is sent.
 */
#include "match3/engine/runner/MoveFinishedListener.hpp"

#include "framework/logging/TypedLogger.hpp"
#include "match3/engine/runner/Match3Runner.hpp"

void MoveFinishedListener::HandleCreated() {
    runner = Object().Get<Match3Runner>();
    lastKnownLimit = runner->CurrentLimit();
    runner->CurrentLimitChanged.Add(*this, &MoveFinishedListener::OnCurrentLimitChanged);
    runner->PowerupCreatedFromMerge.Add(*this, [this] { ++createdPowerupCount; });
}

void MoveFinishedListener::HandleLateFrame() {
    const bool isBusy = runner->IsBusy();
    // The exchange stores this frame's state whatever the outcome, so only a change from busy to
    // idle passes.
    if (std::exchange(wasBusy, isBusy) && !isBusy) {
        CloseMove();
    }
}

void MoveFinishedListener::OnCurrentLimitChanged() {
    if (runner->CurrentLimit() < lastKnownLimit && !runner->IsApplyingFinishPowerups()) {
        // Closes a move that is still open before the next one starts. When none is open it
        // returns early, so the reset below is what drops merges counted between moves.
        CloseMove();
        createdPowerupCount = 0;
        isChecking = true;
    }
    // Also stored when the limit rises: after 5, 10, 9 the last step still counts as a drop.
    lastKnownLimit = runner->CurrentLimit();
}

void MoveFinishedListener::CloseMove() {
    if (!isChecking) {
        return;
    }
    const bool powerupCreated = createdPowerupCount > 0;
    Zyr::Core::TypedLogger::Log<MoveFinishedListener>(
        fmt::format("Move finished, powerup created: {}", powerupCreated ? "True" : "False"));
    MoveFinished.Raise(powerupCreated);
    createdPowerupCount = 0;
    isChecking = false;
}
