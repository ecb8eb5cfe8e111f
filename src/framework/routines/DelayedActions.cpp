/*
 * Raises events later, either from a frame-driven timer that draws a new random interval after
 * each run, or from coroutines that wait first. A flag on each component chooses between game time
 * and real time.
 */
#include "framework/routines/DelayedActions.hpp"

#include "platform/core/Random.hpp"

namespace {

Routine WaitFor(float seconds, bool useUnscaledTime) {
    if (useUnscaledTime) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
}

}  // namespace

void ActionRepeater::ResetTimer() {
    // Starting below zero lengthens the first interval only: with an offset of 2 and a duration of
    // 3, the timer goes from -2 to 3 and fires after 5 seconds.
    timer -= offset;
    DrawDuration();
}

void ActionRepeater::HandleFrame() {
    timer += useUncaledTime ? Time::RealDelta() : Time::Delta();
    if (timer >= duration) {
        RunAction();
        timer = 0;
        DrawDuration();
    }
}

void ActionRepeater::DrawDuration() {
    duration = Random::Range(durationRange.x, durationRange.y);
}

void DelayedActionRunner::Run() {
    StartRoutine(WaitAndRun(), RoutineEnds::WhenDisabled);
}

Routine DelayedActionRunner::WaitAndRun() {
    co_await WaitFor(delay, useUnscaledTime);
    action.Raise();
}

void DelayedActionSequence::Run() {
    // Without this, an earlier run would go on raising its actions among the new ones.
    runRoutine.Stop();
    runRoutine = StartRoutine(RunInTurn(), RoutineEnds::WhenDisabled);
}

Routine DelayedActionSequence::RunInTurn() {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // An action without a delay is raised in the same frame as the one before it.
        if (actions[i].Delay() > 0) {
            co_await WaitFor(actions[i].Delay(), useUnscaledTime);
        }
        actions.at(i).Action().Raise();
    }
}
