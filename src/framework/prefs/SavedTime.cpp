/*
 * Converts UTC times to and from their stored text, and supplies a usable time when the entry is
 * missing or unreadable.
 */
#include "framework/prefs/SavedTime.hpp"

#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace SavedTime {

std::string KeyFor(std::string_view partialKey) {
    return "SaveTime" + std::string(partialKey);
}

DateTime LoadOrCreate(std::string_view key, std::optional<TimeSpan> initialOffset) {
    constexpr TimeSpan kJustPassed = TimeSpan::FromSeconds(-1);
    if (!SaveStore().HasKey(key)) {
        const DateTime initial = DateTime::UtcNow() + initialOffset.value_or(kJustPassed);
        Save(key, initial);
        return initial;
    }
    if (const auto saved = DateTime::ParseBinary(SaveStore().GetString(key))) {
        return *saved;
    }
    Log::Error("The time saved under {} is damaged and counts as passed", key);
    // Not saved, so each call returns a new moment one second ago.
    return DateTime::UtcNow() + kJustPassed;
}

void Save(std::string_view key, DateTime time) {
    SaveStore().SetString(key, time.ToBinaryString());
    SaveStore().Flush();
}

DateTime WindowEnd(int hourDuration, bool isStartFromOpen) {
    const DateTime now = DateTime::UtcNow();
    // At 15:00 UTC, 24 hours end at 15:00 tomorrow when counted from now, but at 00:00 tomorrow
    // when counted from the day's start. In the second case, 12 hours would already be over.
    return (isStartFromOpen ? now : now.Date()).AddHours(hourDuration);
}

}  // namespace SavedTime
