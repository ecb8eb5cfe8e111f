#pragma once

#include "platform/core/DateTime.hpp"

#include <optional>
#include <string>
#include <string_view>

/// A saved UTC countdown target. It is read from the store once, on first use, and every write flushes the store.
class PrefTime {
public:
    /// The first request for a key fixes how a missing entry is created: `initialOffset` from now when
    /// `hasInitialTime`, and otherwise as just passed.
    static PrefTime& Get(std::string_view saveKeyPartial, bool hasInitialTime = false, TimeSpan initialOffset = {});
    static void ClearCache();
    /// "hh:mm:ss", without whole days.
    static std::string Format(TimeSpan span) { return span.ToClockString(); }

    const std::string& SaveKey() const { return _key; }
    bool HasKey() const;

    DateTime TargetUtc();
    void SetTargetUtc(DateTime target);
    bool IsCountingDown();
    /// Never negative.
    TimeSpan Remaining();

    /// Extends a running countdown, or starts one from now.
    void AddMinutes(int minutes);
    void AddSeconds(int seconds);
    void SetFromNow(TimeSpan duration);
    /// Deletes the entry, so that the next use creates it as on a fresh install.
    void Clear();

private:
    PrefTime(std::string key, std::optional<TimeSpan> initialOffset);

    void Extend(TimeSpan amount);

    std::string _key;
    std::optional<TimeSpan> _initialOffset;
    std::optional<DateTime> _targetUtc;
};
