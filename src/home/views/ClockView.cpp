/*
 * Turns a clock hand in quarter steps, starting with the first timer tick after the component is
 * enabled. The tick only raises a flag; Turn then keeps its own time from frame to frame.
 */
#include "home/views/ClockView.hpp"

#include "merge/world/MergeEventHolderSciptable.hpp"

void ClockView::HandleEnabled() {
    eventHolder->OnTimerUpdateEvent.Add(*this, &ClockView::NoteTick);
    RestartRoutine(turning_, Turn());
}

void ClockView::HandleDisabled() {
    eventHolder->OnTimerUpdateEvent.Remove(*this, &ClockView::NoteTick);
    turning_.Stop();
    // Reset so that the hand waits for a fresh tick when the clock is enabled again.
    _timerStarted = false;
    handleTransform->SetLocalAngle(0);
}

Routine ClockView::Turn() {
    constexpr float kQuarterTurn = 90;
    co_await Until([this] { return _timerStarted; });
    // Starting at 1 makes the first frame complete a quarter: with a 0.02 second frame it reads
    // 1.02, then carries 0.02 into the next turn.
    float elapsed = 1;
    float startAngle = 0;
    while (true) {
        elapsed += Time::Delta();
        handleTransform->SetLocalAngle(-(startAngle + kQuarterTurn * rotateCurve.Evaluate(elapsed)));
        if (elapsed > 1) {
            // Subtracting 1 instead of resetting to 0 keeps the remainder, so the hand does not
            // fall behind.
            elapsed -= 1;
            startAngle += kQuarterTurn;
        }
        co_await NextFrame();
    }
}
