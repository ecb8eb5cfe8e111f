/*
 * Works out elapsed and finish times from one saved start moment. Whether the timer is started
 * depends on the key being in the store, while the date itself is read once and then cached.
 */
#include "kit/timing/ScriptableTimer.hpp"

#include "framework/utilities/DateTimeHelper.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace Kit {

namespace DateTimeHelper = DrelkAssets::Utilities::DateTimeHelper;

const std::string& ScriptableTimer::PlayerPrefsKey() {
    // Built on first use, so a later change of key does not move the saved entry.
    if (_cachedPlayerPrefsKey.empty()) {
        _cachedPlayerPrefsKey = key + "_timerStart";
    }
    return _cachedPlayerPrefsKey;
}

bool ScriptableTimer::IsStarted() {
    return SaveStore().HasKey(PlayerPrefsKey());
}

DateTime ScriptableTimer::StartTime() {
    const DateTime now = DateTime::Now();
    // The store is asked before the cache, because Clear leaves the cached date in place.
    if (!IsStarted()) {
        return now;
    }
    if (!_cachedStartTime) {
        _cachedStartTime = DateTimeHelper::Get(PlayerPrefsKey(), now);
    }
    return *_cachedStartTime;
}

void ScriptableTimer::SetStartTime(DateTime start) {
    _cachedStartTime = start;
    DateTimeHelper::Set(PlayerPrefsKey(), start);
}

float ScriptableTimer::Elapsed() {
    return IsStarted() ? static_cast<float>((DateTime::Now() - StartTime()).TotalSeconds()) : 0;
}

DateTime ScriptableTimer::FinishTime() {
    return IsStarted() ? StartTime().AddSeconds(Duration()) : DateTime::Now();
}

void ScriptableTimer::StartTimer(bool force) {
    StartTimer(DateTime::Now(), force);
}

void ScriptableTimer::StartTimer(DateTime customStartTime, bool force) {
    // Without force, a repeated call keeps the first start and does not prolong the countdown.
    if (!IsStarted() || force) {
        SetStartTime(customStartTime);
    }
}

void ScriptableTimer::SubtractTime(float seconds) {
    // Dates stop at the earliest one, so a finished timer stays finished and never wraps round.
    if (IsStarted()) {
        // An earlier start means more time elapsed: 4 seconds into 10, subtracting 3 leaves 3.
        SetStartTime(StartTime().AddSeconds(-seconds));
    }
}

void ScriptableTimer::ForceFinish() {
    // This also starts a timer that was not started, since it saves a date.
    SetStartTime(DateTime::MinValue());
}

void ScriptableTimer::Clear() {
    SaveStore().DeleteKey(PlayerPrefsKey());
    Cleared.Raise();
    Log::Info("Timer cleared ({})", Name());
}

}  // namespace Kit
