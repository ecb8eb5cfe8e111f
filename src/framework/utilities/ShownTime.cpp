#include "framework/utilities/ShownTime.hpp"

#include "framework/utilities/GlobalMethodHelper.hpp"
#include "platform/text/Localization.hpp"

namespace ShownTime {

bool HasUnitLetters() {
    return Localization::CurrentLanguage() != Localization::kPersian;
}

std::string ClockStyle(TimeSpan time) {
    return GlobalMethodHelper::GetTime_ClockStyle(time);
}

std::string Alphabet(TimeSpan time) {
    return HasUnitLetters() ? GlobalMethodHelper::GetTime_Alphabet(time) : ClockStyle(time);
}

std::string Compact(TimeSpan time) {
    if (HasUnitLetters()) {
        return GlobalMethodHelper::GetTime_Compact(time);
    }
    if (time.Days() < 1) {
        return ClockStyle(time);
    }
    return Localization::Translate(time.Hours() == 0 ? "Time/Days" : "Time/DaysAndHours",
                                   {{"DAYS", std::to_string(time.Days())}, {"HOURS", std::to_string(time.Hours())}});
}

}  // namespace ShownTime
