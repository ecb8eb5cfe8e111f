#pragma once

#include "kit/catching/ICatchable.hpp"
#include "platform/core/Routine.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace TamskAssets::Catching {

/// The side that catches. At the end of every frame it tries to catch whatever is in range, for as long as it is able
/// to, and it may catch several at once. A game says what is in range (`CatchableEnter`, `CatchableExit`), whether it
/// can catch now and how strong it is.
class Catcher : public Component, public ICatcher {
public:
    Event<ICatchable&> CatchingCompletedEvent;
    /// When it catches exactly one, also as one of two catches ends; and when it catches none.
    Event<> ChasingStartedEvent;
    Event<> ChasingEndEvent;

    /// In the order that they came.
    std::vector<Ref<ICatchable>> inRangeCatchables;
    std::vector<Ref<ICatchable>> catchingCatchables;

    /// Whether it may start a catch now.
    virtual bool CanCatch() const = 0;

    virtual void CatchableEnter(ICatchable& catchable);
    virtual void CatchableExit(ICatchable& catchable);
    void CatchingCompleted(ICatchable& catchable) override;

protected:
    virtual Routine CatchingLoop();
    virtual void OnCatchingStarted(ICatchable& catchable);
    virtual void OnCatchingCanceled(ICatchable& catchable);
    virtual void OnCatchingStateChanged();

    RoutineHandle catchingRoutine;

private:
    /// Tries each catchable in range once, for as long as it can catch.
    void TryCatching();

    /// The catchable whose catch is being started, and whether that catch was listed already because it completed
    /// at once.
    Ref<ICatchable> starting_;
    bool startingListed_ = false;
};

}  // namespace TamskAssets::Catching
