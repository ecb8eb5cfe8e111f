/*
 * Stores an offer's end as text, counted from the present UTC time, and parses that text again
 * whenever it is asked for.
 */
#include "shop/balloons/ShopBalloonBundle.hpp"

#include "framework/utilities/GlobalMethodHelper.hpp"

DateTime ShopBalloonBundle::EndTime() const {
    return GlobalMethodHelper::GetDateTimeFromString(end);
}

void ShopBalloonBundle::SetEndTime() {
    end = GlobalMethodHelper::GetDateStringFromDateTime(DateTime::UtcNow().AddHours(hourDuration));
}
