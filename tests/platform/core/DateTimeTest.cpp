/*
 * Pins down how dates are saved, written, read and held within the calendar, then how a manual
 * clock drives the date, the uptime and the local zone. The clock tests step frames and set the
 * zone by hand, so their results do not hang on the machine's time.
 */
#include "platform/core/Clock.hpp"
#include "support/GameTest.hpp"

TEST(DateTime, KeepsTheSavedFormOfTicksAndKind) {
    const DateTime date(2024, 2, 29, 17, 30, 5);
    // Ticks are 100 ns long and count from year 1: 719162 days of 864'000'000'000 ticks come
    // before 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // The kind sits in the bits above the ticks, so both fit one 64-bit number.
    EXPECT_EQ(date.ToBinary(), date.Ticks() + (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::ParseBinary(date.ToBinaryString()), date);
    EXPECT_EQ(date.ToString("yyyy-MM-dd HH:mm"), "2024-02-29 17:30");
    EXPECT_EQ(date.ToHttpString(), "Thu, 29 Feb 2024 17:30:05 GMT");

    for (const char* damaged : {"", "12x", "9223372036854775807", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::ParseBinary(damaged)) << damaged;
    }
}

TEST(DateTime, ReadsIsoAndHttpDatesAsUtc) {
    const DateTime midnight(2020, 1, 20);
    for (const char* text : {"2020-01-20", "2020-01-20T00:00Z", "2020-01-20T03:30:00.000+03:30",
                             "2020-01-19T19:00-0500", "Mon, 20 Jan 2020 00:00:00 GMT"}) {
        EXPECT_EQ(DateTime::ParseUtc(text), midnight) << text;
    }
    // In turn: nothing, no date, no leap year, no such hour, text after the zone, and a month of
    // one digit.
    for (const char* text : {"", "soon", "2021-02-29", "2020-01-20T24:00Z", "2020-01-20T00:00Zulu", "2020-1-20"}) {
        EXPECT_FALSE(DateTime::ParseUtc(text)) << text;
    }
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2020, 1, 1).AddHours(1e30).ToString(), "12/31/9999 23:59:59");
}

using ManualClockTest = GameTest;

TEST_F(ManualClockTest, FollowsTheFramesAndKeepsUptimeApartFromTheDate) {
    ManualClock& clock = ManualClock::Current();
    clock.SetUtcNow(DateTime(2030, 5, 1, 22, 0, 0));
    clock.zone.utcOffset = TimeSpan(3, 30, 0);
    const TimeSpan uptime = clock.Uptime();

    Time::SetScale(0);
    StepSeconds(2.1f);
    clock.Advance(TimeSpan::FromMinutes(10));
    // A scale of 0 does not hold the clock: 22:00 plus 2.1 s and 10 minutes is 22:10:02 UTC, and
    // 3:30 more passes midnight.
    EXPECT_EQ(DateTime::Now().ToString(), "05/02/2030 01:40:02");

    clock.SetUtcNow(DateTime(2001, 1, 1));
    EXPECT_EQ((clock.Uptime() - uptime).ToClockString(), "00:10:02");
}

TEST_F(ManualClockTest, WritesLocalTextByTheRunsTimeZoneAndReadsItBackAsLocalTime) {
    ManualClock& clock = ManualClock::Current();
    clock.SetUtcNow(DateTime(2030, 5, 1, 22, 0, 0));
    clock.zone.utcOffset = TimeSpan(3, 30, 0);

    const std::string left = DateTime::Now().ToLocalText();
    EXPECT_EQ(left, "05/02/2030 01:30:00");
    EXPECT_EQ(DateTime::UtcNow().ToLocalText(), left);
    const std::optional<DateTime> read = DateTime::ParseLocalText(left);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    EXPECT_EQ(read->ToUniversalTime(), DateTime(2030, 5, 1, 22, 0, 0));
    EXPECT_EQ(read->ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseLocalText("2030-05-02 01:30:00"), read);

    clock.Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ((DateTime::Now() - *read).TotalMinutes(), 90);
    clock.zone.utcOffset = TimeSpan(1, 0, 0);
    // Local times are subtracted as they read: 23:30 UTC is now 00:30, an hour before the 01:30
    // that was read earlier.
    EXPECT_EQ((DateTime::Now() - *read).TotalMinutes(), -60);

    for (const char* damaged : {"", "13/02/2030 01:30:00", "05/02/2030", "2030-05-02T01:30:00Z"}) {
        EXPECT_FALSE(DateTime::ParseLocalText(damaged)) << damaged;
    }
}
