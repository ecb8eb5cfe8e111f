#pragma once

#include "platform/core/DateTime.hpp"

#include <optional>
#include <string>
#include <string_view>

/// How a UTC time is kept in the store, for the handles and the assets that share such entries.
namespace SavedTime {

/// "SaveTime" followed by the partial key.
std::string KeyFor(std::string_view partialKey);

/// A missing entry is created `initialOffset` from now, or else as just passed. A damaged one reads as just passed
/// and is left as it is.
DateTime LoadOrCreate(std::string_view key, std::optional<TimeSpan> initialOffset);

/// Flushes the store.
void Save(std::string_view key, DateTime time);

/// When a window of so many hours ends, if it opens now or opened at today's 00:00 UTC.
DateTime WindowEnd(int hourDuration, bool isStartFromOpen);

}  // namespace SavedTime
