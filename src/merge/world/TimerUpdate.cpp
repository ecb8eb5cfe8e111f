#include "merge/world/TimerUpdate.hpp"

#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Time.hpp"

void TimerUpdate::HandleCreated() {
    if (Instance) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    Object().SetParent(nullptr);
    Instance = this;
    Object().KeepAcrossScenes();
}

void TimerUpdate::CheckTimerUpdate() {
    // Rounding must not leave a sliver of the interval that costs a whole further step.
    constexpr double kSliver = 1e-6;
    if (timerPassed > kSliver) {
        timerPassed -= Time::kFixedDelta;
        return;
    }
    timerPassed = timerInterval;
    eventHolder->OnTimerUpdateEvent.Raise();
}
