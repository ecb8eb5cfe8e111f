/*
 * Places a background's show period against the current UTC time, parsing the date texts anew on
 * each call.
 */
#include "services/remote/FeatureConfigs.hpp"

#include "framework/utilities/GlobalMethodHelper.hpp"

DateTime SmallConfig_StartBackground::startDate() const {
    return GlobalMethodHelper::GetDateTimeFromString(start);
}

DateTime SmallConfig_StartBackground::endDate() const {
    return GlobalMethodHelper::GetDateTimeFromString(end);
}

bool SmallConfig_StartBackground::FinishedShowTime() const {
    return endDate() < DateTime::UtcNow();
}

bool SmallConfig_StartBackground::IsShowTime() const {
    const DateTime now = DateTime::UtcNow();
    return startDate() < now && now < endDate();
}

bool SmallConfig_StartBackground::NearToShowTime() const {
    constexpr int kDaysAhead = 5;
    const DateTime now = DateTime::UtcNow();
    // Both bounds are strict. For a start on 25 October at 00:00, this turns true just after 20
    // October 00:00 and false at the start itself.
    return now < startDate() && startDate() < now.AddDays(kDaysAhead);
}
