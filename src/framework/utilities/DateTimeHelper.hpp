#pragma once

#include "platform/core/DateTime.hpp"

/// Dates in the save, as text such as "12/18/2026 19:05:00".
namespace DrelkAssets::Utilities::DateTimeHelper {

/// Does not flush the store.
void Set(std::string_view key, DateTime value);

/// Also reads dates that are written year first. Gives `defaultValue` for a missing or unreadable one.
DateTime Get(std::string_view key, DateTime defaultValue);

}  // namespace DrelkAssets::Utilities::DateTimeHelper
