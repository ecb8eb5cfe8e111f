#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/RunState.hpp"
#include "platform/scene/Assets.hpp"

/// An authored duration.
struct TimeHMS {
    int hour = 0;
    int minute = 0;
    int second = 0;

    TimeSpan ToTimeSpan() const { return {hour, minute, second}; }
    int TotalSecond() const { return hour * 3600 + minute * 60 + second; }
};

/// A saved UTC time. It is read from the store on first use, and every write flushes the store.
class SaveTimeScriptable : public Asset {
public:
    std::string saveKeyPartial;
    /// Whether a missing entry is created `initialTimeOffsetOnInit` from now, rather than as just passed.
    bool hasInitialTime = false;
    TimeHMS initialTimeOffsetOnInit;

    /// Makes every saved time read the store again.
    static void ResetAllRuntimeState() { ++*currentLoadRound_; }
    /// "hh:mm:ss", without whole days.
    static std::string GetTimeSpanString(TimeSpan span) { return span.ToClockString(); }

    bool HasKey() const;
    std::string GetSaveKey() const;

    DateTime TargetDateTime() const;
    void SetTargetDateTime(DateTime target);
    bool HasTimeCountDown() const;
    /// Extends a running countdown, or starts one from now.
    void AddMinutes(int minutes);

private:
    static inline RunState<int> currentLoadRound_;

    /// `_targetDateTime` counts as loaded while this is the current round.
    mutable int loadRound_ = -1;
    mutable DateTime _targetDateTime;
};

/// A saved window of so many hours, which counts from the moment it opens or from that day's 00:00 UTC.
class SaveTimeEventScriptable : public Asset {
public:
    Ref<SaveTimeScriptable> saveTimeFinishAt;
    int hourDuration = 0;
    bool isStartFromOpen = false;

    std::string SaveKey() const { return saveTimeFinishAt->GetSaveKey(); }
    DateTime GetFinishDateTime() const { return saveTimeFinishAt->TargetDateTime(); }
    /// Negative once the window has ended.
    TimeSpan remainTime() const;
    std::string GetFinishString() const { return SaveTimeScriptable::GetTimeSpanString(remainTime()); }
    bool HasTime() const { return remainTime() > TimeSpan::Zero(); }
    void SetTimeAgain();
};
