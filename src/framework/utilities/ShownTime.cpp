#include "framework/utilities/ShownTime.hpp"

#include "framework/utilities/GlobalMethodHelper.hpp"
#include "platform/text/Localization.hpp"

#include <array>
#include <fmt/format.h>

namespace ShownTime {

namespace {

/// A day of the Solar Hijri calendar, counted from its new year of 979, which fell 79 days after 1600/01/01, in cycles
/// of 33 years with 8 leap years. The cycles keep to the calendar well beyond the dates that the game will see.
struct SolarHijri {
    static constexpr int kDaysBeforeItsNewYear = 79;
    static constexpr int kFirstYear = 979;
    static constexpr int kDaysPerCycle = 12053;
    static constexpr int kYearsPerCycle = 33;
    static constexpr int kDaysPerFourYears = 1461;
    static constexpr int kDaysPerYear = 365;
    static constexpr std::array kDaysPerMonth{31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};

    int year = 0;
    int month = 0;
    int day = 0;

    explicit SolarHijri(DateTime date) {
        int days = static_cast<int>((date.Date() - DateTime(1600, 1, 1)).Days()) - kDaysBeforeItsNewYear;
        year = kFirstYear + kYearsPerCycle * (days / kDaysPerCycle);
        days %= kDaysPerCycle;
        year += 4 * (days / kDaysPerFourYears);
        days %= kDaysPerFourYears;
        // The first year of four is the one with a leap day.
        if (days > kDaysPerYear) {
            year += (days - 1) / kDaysPerYear;
            days = (days - 1) % kDaysPerYear;
        }
        month = 1;
        for (const int length : kDaysPerMonth) {
            if (days < length || month == static_cast<int>(kDaysPerMonth.size())) {
                break;
            }
            days -= length;
            ++month;
        }
        day = days + 1;
    }
};

/// Persian's short units: "۲س ۵د", with every hour of a long wait, as a clock would show them.
std::string HoursAndMinutes(TimeSpan time) {
    const std::int64_t wholeHours = time.Ticks() / TimeSpan::kTicksPerHour;
    return Localization::Translate(
        "Time/HoursAndMinutes", {{"HOURS", std::to_string(wholeHours)}, {"MINUTES", std::to_string(time.Minutes())}});
}

std::string DaysAndHoursInWords(TimeSpan time) {
    return Localization::Translate(time.Hours() == 0 ? "Time/Days" : "Time/DaysAndHours",
                                   {{"DAYS", std::to_string(time.Days())}, {"HOURS", std::to_string(time.Hours())}});
}

}  // namespace

bool HasUnitLetters() {
    return Localization::CurrentLanguage() != Localization::kPersian;
}

std::string ClockStyle(TimeSpan time) {
    return GlobalMethodHelper::GetTime_ClockStyle(time);
}

std::string Alphabet(TimeSpan time) {
    if (HasUnitLetters()) {
        return GlobalMethodHelper::GetTime_Alphabet(time);
    }
    if (time.TotalHours() >= 1) {
        return HoursAndMinutes(time);
    }
    if (time.TotalMinutes() >= 1) {
        return Localization::Translate("Time/MinutesAndSeconds", {{"MINUTES", std::to_string(time.Minutes())},
                                                                  {"SECONDS", std::to_string(time.Seconds())}});
    }
    return Localization::Translate("Time/Seconds", {{"SECONDS", std::to_string(time.Seconds())}});
}

std::string Compact(TimeSpan time) {
    if (HasUnitLetters()) {
        return GlobalMethodHelper::GetTime_Compact(time);
    }
    if (time.TotalDays() >= 1) {
        return DaysAndHoursInWords(time);
    }
    return time.TotalHours() >= 1 ? HoursAndMinutes(time) : ClockStyle(time);
}

std::string Date(DateTime date) {
    if (Localization::CurrentLanguage() != Localization::kPersian) {
        return date.ToString("yyyy/MM/dd");
    }
    const SolarHijri day(date);
    return fmt::format("{}/{:02}/{:02}", day.year, day.month, day.day);
}

}  // namespace ShownTime
