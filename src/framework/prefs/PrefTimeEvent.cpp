/*
 * Runs a repeatable time window on top of a `PrefTime` handle.
 */
#include "framework/prefs/PrefTimeEvent.hpp"

#include "framework/prefs/SavedTime.hpp"

// No initial time is given, so a missing entry normally starts as just ended, until `SetTimeAgain`
// opens a window.
PrefTimeEvent::PrefTimeEvent(std::string_view keyPartial, int hourDuration, bool isStartFromOpen)
    : _finishAt(&PrefTime::Get(keyPartial)), _hourDuration(hourDuration), _isStartFromOpen(isStartFromOpen) {}

TimeSpan PrefTimeEvent::Remaining() const {
    const DateTime finish = FinishTimeUtc();
    return finish - DateTime::UtcNow();
}

void PrefTimeEvent::SetTimeAgain() {
    _finishAt->SetTargetUtc(SavedTime::WindowEnd(_hourDuration, _isStartFromOpen));
}
