/*
 * Works out the refill by comparing the clock with the saved start of the current period. Taking a
 * heart from a full set starts that period, and asking for the reload text adds whatever has
 * fallen due since. The count and the start both live in the saved counter, so nothing here has to
 * be loaded or kept in step.
 */
#include "services/wallet/HeartCalculatorScriptable.hpp"

#include "framework/utilities/ShownTime.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedCount.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>
#include <fmt/format.h>

bool HeartCalculatorScriptable::HasInfiniteTimer() const {
    return saveIntTimerHeart->saveTime_FinishAt->HasTimeCountDown();
}

bool HeartCalculatorScriptable::TryUseHeart() {
    const bool hasHeart = HasHeart();
    if (hasHeart) {
        RemoveHeart();
    }
    return hasHeart;
}

void HeartCalculatorScriptable::RemoveHeart() {
    // An unlimited period takes no heart and leaves the refill clock alone.
    if (HasInfiniteTimer()) {
        return;
    }
    if (Count() <= 0) {
        Log::Error("ERROR: using heart but NOT enough heart: {}", Count());
    }
    // Held at zero, so a call without hearts is logged but leaves no debt.
    SetCount(std::max(Count() - 1, 0));
    RefreshReloadingHeartTimer(true);
}

void HeartCalculatorScriptable::RestoreHeart() {
    if (IsReloadingHeart()) {
        AddHeart();
    }
}

void HeartCalculatorScriptable::AddHeart() {
    // There is no cap here: RestoreHeart and the refill check for a full set before they call.
    SetCount(AddToSavedCount(Count(), 1));
    OnAddHeartEvent.Raise();
}

void HeartCalculatorScriptable::RefreshReloadingHeartTimer(bool isRemovedHeart) {
    if (isRemovedHeart) {
        // The count has already dropped, so adding 1 gives what it was before. With a maximum of
        // 5, going from 5 to 4 starts the clock, 4 to 3 keeps the running period, and 6 to 5 needs
        // none.
        if (Count() + 1 == heartCountMaxReload) {
            SetReloadStart(DateTime::UtcNow());
        }
        return;
    }
    // One call adds at most a full set. With periods of 30 minutes, a start 70 minutes ago and
    // room for more, two hearts are added and 20 minutes remain until the third.
    for (int added = 0; added < heartCountMaxReload; ++added) {
        if (GetReloadingHeartTimeSpan() > TimeSpan::Zero() || IsReloadMax()) {
            break;
        }
        // Moves on by one whole period rather than to now, so time already waited counts towards
        // the next heart. It comes before AddHeart, whose listeners may ask for the timer and
        // would otherwise add the same heart again.
        SetReloadStart(ReloadStart().AddMinutes(heartReloadMinutes));
        AddHeart();
    }
}

TimeSpan HeartCalculatorScriptable::GetReloadingHeartTimeSpan() const {
    return ReloadStart().AddMinutes(heartReloadMinutes) - DateTime::UtcNow();
}

std::string HeartCalculatorScriptable::GetReloadTimerString(bool isClockVersion) {
    RefreshReloadingHeartTimer(false);
    const TimeSpan left = std::max(GetReloadingHeartTimeSpan(), TimeSpan::Zero());
    return isClockVersion ? ShownTime::ClockStyle(left) : ShownTime::Alphabet(left);
}

// A period of more than a day shows all its hours: a clock's hours would start again from 00 each day.
std::string HeartCalculatorScriptable::GetInfiniteTimerString() const {
    const TimeSpan left =
        std::max(saveIntTimerHeart->saveTime_FinishAt->TargetDateTime() - DateTime::UtcNow(), TimeSpan::Zero());
    const auto hours = static_cast<std::int64_t>(left.TotalHours());
    return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

void HeartCalculatorScriptable::TestIncreaseFinishReloadTime() {
    constexpr TimeSpan kSkipped(0, 20, 10);
    // An earlier start acts as if that time had passed: a fresh period of 30 minutes has 9:50
    // left. The heart itself is added at the next refresh.
    SetReloadStart(ReloadStart() - kSkipped);
    Log::Error("Start Reloading Heart Time : {} {}", ReloadStart().ToString(), Count());
}

int HeartCalculatorScriptable::Count() const {
    return saveIntTimerHeart->intValue();
}

void HeartCalculatorScriptable::SetCount(int count) {
    saveIntTimerHeart->SetIntValue(count);
    SaveStore().FlushAtFrameEnd();
}

DateTime HeartCalculatorScriptable::ReloadStart() const {
    return saveIntTimerHeart->saveTime_StartAt->TargetDateTime();
}

void HeartCalculatorScriptable::SetReloadStart(DateTime start) {
    saveIntTimerHeart->saveTime_StartAt->SetTargetDateTime(start);
}
