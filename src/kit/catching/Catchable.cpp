/*
 * Takes a target from chased to caught. Catchers register as chasers, one of them claims the
 * catch, and a routine runs the progress down, then reports to that catcher and raises the
 * completion event. A stop by the same catcher cancels a running catch.
 */
#include "kit/catching/Catchable.hpp"

#include "platform/core/Lists.hpp"

namespace TamskAssets::Catching {

ICatcher* Catchable::MainChaser() const {
    if (ICatcher* catcher = MainCatcher()) {
        return catcher;
    }
    return allChasers_.empty() ? nullptr : allChasers_.front().Get();
}

void Catchable::OnStartChasing(ICatcher& catcher) {
    if (isCatched_) {
        return;
    }
    allChasers_.emplace_back(catcher);
    if (allChasers_.size() == 1) {
        ChasingStartEvent.Raise();
    }
}

void Catchable::OnStopChasing(ICatcher& catcher) {
    Lists::Remove(allChasers_, &catcher);
    if (allChasers_.empty()) {
        ChasingEndEvent.Raise();
    }
}

bool Catchable::OnStartCatching(ICatcher& catcher) {
    if (isCatched_ || HasCatcher() || !CanCatched()) {
        return false;
    }
    mainCatcher_ = catcher;
    catchProgress_ = 1;
    // Told before the first step, which with no duration already completes the catch.
    CatchingStartedEvent.Raise(*this);
    // A handler may have cancelled the catch, and the routine needs a main catcher to read its
    // power from.
    if (mainCatcher_ != &catcher) {
        return false;
    }
    RestartRoutine(catchingRoutine, Catching());
    return true;
}

bool Catchable::OnStopCatching(ICatcher& catcher) {
    if (isCatched_ || !mainCatcher_ || mainCatcher_ != &catcher) {
        return false;
    }
    mainCatcher_ = nullptr;
    catchingRoutine.Stop();
    CatchingCanceledEvent.Raise(*this);
    return true;
}

Routine Catchable::Catching() {
    float timer = 0;
    // Duration and power are read once, so later changes do not affect a running catch; 2 seconds
    // at a power of 4 take about half a second.
    const float duration = catchDuration;
    const float power = mainCatcher_->CatchingPowerCoef();
    while (timer < duration) {
        timer = std::min(timer + Time::Delta() * power, duration);
        const float t = timer / duration;
        // This equals 1 - t * t: 0.75 at half time and 0 at the end.
        catchProgress_ = 1 + t * ((1 - t) - 1);
        co_await EndOfFrame();
    }
    // Set before anyone is told, so that a stop requested by a handler is refused.
    isCatched_ = true;
    catchProgress_ = 0;
    if (ICatcher* catcher = MainCatcher()) {
        catcher->CatchingCompleted(*this);
    }
    CatchingCompletedEvent.Raise(*this);
    mainCatcher_ = nullptr;
    allChasers_.clear();
}

}  // namespace TamskAssets::Catching
