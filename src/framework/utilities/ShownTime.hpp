#pragma once

#include "platform/core/DateTime.hpp"

/// Remaining times and dates as the player reads them. The short forms of `GlobalMethodHelper` rest on one-letter
/// units, which Persian lacks: it shows a clock instead, and spells the units out once there are days to count.
namespace ShownTime {

bool HasUnitLetters();

/// "01:02:03" in every language.
std::string ClockStyle(TimeSpan time);
/// "1h 2m", or a clock.
std::string Alphabet(TimeSpan time);
/// "2d 5h", "1h 2m" or "09:05"; or days and hours in words, or a clock.
std::string Compact(TimeSpan time);

/// "2026/02/28"; in Persian the same day of the Solar Hijri calendar, which its readers live by: "1404/12/09".
std::string Date(DateTime date);

}  // namespace ShownTime
