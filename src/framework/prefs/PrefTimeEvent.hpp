#pragma once

#include "framework/prefs/PrefTime.hpp"

/// A saved window of so many hours, which counts from the moment it opens or from that day's 00:00 UTC.
class PrefTimeEvent {
public:
    PrefTimeEvent(std::string_view keyPartial, int hourDuration, bool isStartFromOpen);

    const std::string& SaveKey() const { return _finishAt->SaveKey(); }
    DateTime FinishTimeUtc() const { return _finishAt->TargetUtc(); }
    /// Negative once the window has ended.
    TimeSpan Remaining() const;
    bool HasTime() const { return Remaining() > TimeSpan::Zero(); }

    void SetTimeAgain();
    void Clear() { _finishAt->Clear(); }

private:
    PrefTime* _finishAt;
    int _hourDuration;
    bool _isStartFromOpen;
};
