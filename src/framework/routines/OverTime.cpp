/*
 * Drives a callback from a coroutine that measures progress against the game clock, not by
 * counting frames.
 */
#include "framework/routines/OverTime.hpp"

#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"

Routine OverTime(float duration, std::function<void(float)> step) {
    const float startTime = Time::Now();
    while (true) {
        const float progress = Math::Progress(Time::Now() - startTime, duration);
        step(progress);
        // Tested after the call, so that `step` has received the final value before the routine
        // ends.
        if (progress >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}
