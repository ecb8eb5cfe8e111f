/*
 * Checks the times and dates shown to the player, whose wording and calendar depend on the current
 * language. Each row sets its language first and then calls the formatter, so a row does not lean
 * on the one before it.
 */
#include "framework/utilities/ShownTime.hpp"
#include "platform/text/Localization.hpp"
#include "support/GameTest.hpp"

using ShownTimeTest = GameTest;

TEST_F(ShownTimeTest, EnglishShowsUnitLettersAndPersianSpellsItsUnitsOut) {
    struct Case {
        const char* language;
        TimeSpan time;
        const char* alphabet;
        const char* compact;
    };
    // Smaller units are cut off, not rounded: 1:59:56 shows 59 minutes. The alphabet style keeps
    // counting hours past a day, as in 53, while the compact style turns to days at 24 hours and
    // leaves out an hour count of zero, so 24:30 is just one day.
    const Case cases[] = {{Localization::kEnglish, {0, 29, 49}, "29m 49s", "29:49"},
                          {Localization::kEnglish, {53, 3, 4}, "53h 3m", "2d 5h"},
                          {Localization::kPersian, {0, 0, 7}, "7ث", "00:07"},
                          {Localization::kPersian, {0, 29, 49}, "29د 49ث", "29:49"},
                          {Localization::kPersian, {1, 59, 56}, "1س 59د", "1س 59د"},
                          {Localization::kPersian, {24, 30, 0}, "24س 30د", "1 روز"},
                          {Localization::kPersian, {53, 3, 4}, "53س 3د", "2 روز و 5 ساعت"}};
    for (const Case& each : cases) {
        Localization::SetLanguage(each.language);
        EXPECT_EQ(ShownTime::Alphabet(each.time), each.alphabet);
        EXPECT_EQ(ShownTime::Compact(each.time), each.compact);
    }
}

TEST_F(ShownTimeTest, PersianDatesAreInTheSolarHijriCalendar) {
    struct Case {
        const char* language;
        DateTime date;
        const char* shown;
    };
    // English keeps the Gregorian date. In the Persian rows the first six months have 31 days, so
    // 1405/06/31 is followed by 1405/07/01. The last month has 29 days, or 30 in a leap year such
    // as 1403, which is why 1404 begins on 21 March and 1403 on 20 March.
    const Case cases[] = {{Localization::kEnglish, {2026, 2, 28}, "2026/02/28"},
                          {Localization::kPersian, {2026, 2, 28, 23, 59}, "1404/12/09"},
                          {Localization::kPersian, {2024, 3, 20}, "1403/01/01"},
                          {Localization::kPersian, {2025, 3, 20}, "1403/12/30"},
                          {Localization::kPersian, {2025, 3, 21}, "1404/01/01"},
                          {Localization::kPersian, {2026, 9, 22}, "1405/06/31"},
                          {Localization::kPersian, {2026, 9, 23}, "1405/07/01"},
                          // Leap years come every fourth year, but now and then after five.
                          {Localization::kPersian, {2028, 3, 19}, "1406/12/29"},
                          {Localization::kPersian, {2029, 3, 19}, "1407/12/29"},
                          {Localization::kPersian, {2029, 3, 20}, "1408/01/01"},
                          {Localization::kPersian, {2030, 3, 20}, "1408/12/30"},
                          {Localization::kPersian, {2100, 3, 1}, "1478/12/11"}};
    for (const Case& each : cases) {
        Localization::SetLanguage(each.language);
        // The time of day plays no part: 23:59 still belongs to the same date.
        EXPECT_EQ(ShownTime::Date(each.date), each.shown) << each.date.ToString();
    }
}
