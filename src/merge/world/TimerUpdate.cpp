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
    if (timerPassed > 0) {
        timerPassed -= Time::kFixedDelta;
        return;
    }
    timerPassed = timerInterval;
    eventHolder->OnTimerUpdateEvent.Raise();
}
