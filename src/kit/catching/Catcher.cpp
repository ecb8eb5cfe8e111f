/*
 * Tracks what is in range and, while anything is, runs a loop that tries each frame to start
 * catching it. `inRangeCatchables` holds the candidates and `catchingCatchables` the catches under
 * way. The catchable answers whether a catch begins and calls `CatchingCompleted` when it is done,
 * possibly while it is still being started.
 */
#include "kit/catching/Catcher.hpp"

#include "platform/core/Lists.hpp"

namespace TamskAssets::Catching {

void Catcher::CatchableEnter(ICatchable& catchable) {
    catchable.StartChasing(*this);
    inRangeCatchables.emplace_back(catchable);
    // Checked after adding, since the loop ends at once on an empty list; started for the first
    // entry, it serves the later ones too.
    if (inRangeCatchables.size() == 1) {
        RestartRoutine(catchingRoutine, CatchingLoop());
    }
}

void Catcher::CatchableExit(ICatchable& catchable) {
    catchable.StopChasing(*this);
    Lists::Remove(inRangeCatchables, &catchable);
    // A `Catchable` agrees only when this catcher was catching it, so leaving after merely being
    // in range reports no cancelled catch.
    if (catchable.StopCatching(*this)) {
        OnCatchingCanceled(catchable);
    }
    if (inRangeCatchables.empty()) {
        catchingRoutine.Stop();
    }
}

Routine Catcher::CatchingLoop() {
    for (;;) {
        // What was destroyed tells nobody that it left.
        const auto isGone = [](const Ref<ICatchable>& catchable) { return !catchable; };
        std::erase_if(inRangeCatchables, isGone);
        if (std::erase_if(catchingCatchables, isGone) > 0) {
            OnCatchingStateChanged();
        }
        if (inRangeCatchables.empty()) {
            co_return;
        }
        TryCatching();
        co_await EndOfFrame();
    }
}

void Catcher::TryCatching() {
    // A catch may complete, or a catchable leave, while the list is walked.
    const std::vector<Ref<ICatchable>> inRange = inRangeCatchables;
    for (const Ref<ICatchable>& catchable : inRange) {
        // Asked before each one, since a catch just started may change the answer.
        if (!CanCatch()) {
            break;
        }
        if (!catchable || !Lists::Contains(inRangeCatchables, catchable)) {
            continue;
        }
        starting_ = catchable;
        startingListed_ = false;
        const bool started = catchable->StartCatching(*this);
        // With a zero duration, `StartCatching` runs `CatchingCompleted` before it returns, which
        // has already listed and removed the catchable; listing it again would leave a finished
        // catch in the list.
        const bool listed = startingListed_;
        starting_ = nullptr;
        if (started && !listed) {
            OnCatchingStarted(*catchable);
        }
    }
}

void Catcher::OnCatchingStarted(ICatchable& catchable) {
    catchingCatchables.emplace_back(catchable);
    OnCatchingStateChanged();
}

void Catcher::OnCatchingCanceled(ICatchable& catchable) {
    Lists::Remove(catchingCatchables, &catchable);
    OnCatchingStateChanged();
}

void Catcher::CatchingCompleted(ICatchable& catchable) {
    // A catch that completes as it starts is listed first, so that it begins and ends like any other.
    if (starting_ == &catchable && !startingListed_) {
        startingListed_ = true;
        OnCatchingStarted(catchable);
    }
    // Taken off both lists before the event, so that handlers find the catcher already done with
    // it.
    Lists::Remove(catchingCatchables, &catchable);
    Lists::Remove(inRangeCatchables, &catchable);
    CatchingCompletedEvent.Raise(catchable);
    OnCatchingStateChanged();
}

void Catcher::OnCatchingStateChanged() {
    if (catchingCatchables.size() == 1) {
        ChasingStartedEvent.Raise();
    } else if (catchingCatchables.empty()) {
        ChasingEndEvent.Raise();
    }
}

}  // namespace TamskAssets::Catching
