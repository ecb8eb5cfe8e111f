#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"

#include <optional>
#include <string>

namespace Kit {

/// A countdown on the wall clock that lasts through restarts. It saves only the moment it started, as the local
/// clock's text under its key and "_timerStart", and works out the rest from the clock. It is not started while
/// nothing is saved, finished once its time has run out, and back to not started once cleared.
class ScriptableTimer : public Asset {
public:
    /// When `Clear` has forgotten the start.
    Event<> Cleared;
    std::string key;
    float duration = 0;

    virtual float Duration() const { return duration; }
    virtual void SetDuration(float seconds) { duration = seconds; }

    const std::string& PlayerPrefsKey();
    bool IsStarted();
    /// Now while it is not started.
    DateTime StartTime();
    /// Saved at once.
    void SetStartTime(DateTime start);
    /// In seconds: 0 while it is not started.
    float Elapsed();
    /// Below 0 once it is overdue.
    float Remaining() { return Duration() - Elapsed(); }
    bool IsFinished() { return Remaining() <= 0; }
    /// Now while it is not started.
    DateTime FinishTime();

    /// Starts it now, unless it has started and `force` is false.
    void StartTimer(bool force);
    void StartTimer(DateTime customStartTime, bool force);
    /// Brings the end nearer by so many seconds, though never the start before the earliest date.
    void SubtractTime(float seconds);
    /// Has it finished already.
    void ForceFinish();
    /// Forgets the start, so that it is not started.
    void Clear();

private:
    std::string _cachedPlayerPrefsKey;
    std::optional<DateTime> _cachedStartTime;
};

}  // namespace Kit
