/*
 * Pins down the exact strings for remaining times in three styles and for dates, without any game
 * fixture.
 */
#include "framework/utilities/GlobalMethodHelper.hpp"

#include <gtest/gtest.h>

using namespace GlobalMethodHelper;

TEST(GlobalMethodHelperTest, RemainingTimes) {
    struct Case {
        TimeSpan time;
        const char* clock;
        const char* alphabet;
        const char* compact;
    };
    // The compact style follows the clock below an hour and then shows the two largest units: 53
    // hours are 2 * 24 + 5, hence 2d 5h.
    const Case cases[] = {{{0, 0, 45}, "00:45", "45s", "00:45"},
                          {{0, 59, 59}, "59:59", "59m 59s", "59:59"},
                          {{1, 0, 0}, "01:00:00", "1h 0m", "1h 0m"},
                          {{53, 3, 4}, "53:03:04", "53h 3m", "2d 5h"}};
    for (const Case& each : cases) {
        EXPECT_EQ(GetTime_ClockStyle(each.time), each.clock);
        EXPECT_EQ(GetTime_Alphabet(each.time), each.alphabet);
        EXPECT_EQ(GetTime_Compact(each.time), each.compact);
    }
}

TEST(GlobalMethodHelperTest, DatesReadBackOnlyInTheirOwnForm) {
    const DateTime date(2024, 3, 1, 17, 30);
    EXPECT_EQ(GetDateStringFromDateTime(date), "2024-03-01 17:30");
    EXPECT_EQ(GetDateTimeFromString(" 2024-03-01 17:30 "), date);
    // An empty text, a missing time, a day that does not exist and Persian digits all fall back to
    // the minimum date, whereas outer spaces are accepted.
    for (const char* text : {"", "2024-03-01", "2024-02-30 17:30", "۱۴۰۲-۱۲-۱۱ ۱۷:۳۰"}) {
        EXPECT_EQ(GetDateTimeFromString(text), DateTime::MinValue()) << text;
    }
}
