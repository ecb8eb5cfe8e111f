#pragma once

#include "platform/core/DateTime.hpp"

/// Remaining times and dates as the player reads them. The short forms of `GlobalMethodHelper` rest on one-letter
/// units of English; Persian has short units of its own, the first letters of its words for them.
namespace ShownTime {

bool HasUnitLetters();

/// "01:02:03" in every language.
std::string ClockStyle(TimeSpan time);
/// "1h 2m"; in Persian "۱س ۲د", with the first letters of its own units.
std::string Alphabet(TimeSpan time);
/// "2d 5h", "1h 2m" or "09:05"; in Persian days and hours in words, then its short units, then a clock.
std::string Compact(TimeSpan time);

/// "2026/02/28"; in Persian the same day of the Solar Hijri calendar, which its readers live by: "1404/12/09".
std::string Date(DateTime date);

}  // namespace ShownTime
