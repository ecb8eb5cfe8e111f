#pragma once

#include "kit/catching/ICatchable.hpp"
#include "platform/core/Routine.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace TamskAssets::Catching {

/// The side that is caught. Any number of catchers may chase it, but only one at a time catches it, for a while that
/// its catcher's power shortens; once caught, it is caught for good. A game says when it may be caught.
class Catchable : public Component, public ICatchable {
public:
    Event<Catchable&> CatchingStartedEvent;
    Event<Catchable&> CatchingCanceledEvent;
    Event<Catchable&> CatchingCompletedEvent;
    /// When the first catcher comes within range, and when the last one leaves.
    Event<> ChasingStartEvent;
    Event<> ChasingEndEvent;

    /// Seconds that a catch takes at a power of 1.
    float catchDuration = 1;

    /// 1 as a catch begins, falling slowly at first and fast at the end to 0 as it completes. A cancelled catch leaves
    /// it where it was.
    float CatchProgress() const { return catchProgress_; }
    /// The catcher that is catching it now, if any.
    ICatcher* MainCatcher() const { return mainCatcher_.Get(); }
    /// Those that have it in range, in the order that they came, and as often as they came.
    const std::vector<Ref<ICatcher>>& AllChasers() const { return allChasers_; }
    bool IsCatched() const { return isCatched_; }

    /// The catcher catching it, else the first to have come within range; null when there is neither.
    ICatcher* MainChaser() const;
    bool HasCatcher() const { return MainCatcher() != nullptr; }
    bool IsReadyToCatch() const { return !HasCatcher() && CanCatched(); }

    void StartChasing(ICatcher& catcher) override { OnStartChasing(catcher); }
    void StopChasing(ICatcher& catcher) override { OnStopChasing(catcher); }
    bool StartCatching(ICatcher& catcher) override { return OnStartCatching(catcher); }
    bool StopCatching(ICatcher& catcher) override { return OnStopCatching(catcher); }

    /// Whether it may be caught now.
    virtual bool CanCatched() const = 0;

protected:
    virtual void OnStartChasing(ICatcher& catcher);
    virtual void OnStopChasing(ICatcher& catcher);
    virtual bool OnStartCatching(ICatcher& catcher);
    virtual bool OnStopCatching(ICatcher& catcher);

    /// For a game that reuses a caught one.
    void SetIsCatched(bool value) { isCatched_ = value; }

    RoutineHandle catchingRoutine;

private:
    Routine Catching();

    float catchProgress_ = 1;
    Ref<ICatcher> mainCatcher_;
    std::vector<Ref<ICatcher>> allChasers_;
    bool isCatched_ = false;
};

}  // namespace TamskAssets::Catching
