#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double amount) { return FromUnits(amount, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double amount) { return FromUnits(amount, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double amount) { return FromUnits(amount, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double amount) { return FromUnits(amount, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double amount) { return FromUnits(amount, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts a clock would show; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    /// The whole span in one unit, with its fraction.
    constexpr double TotalDays() const { return InUnits(kTicksPerDay); }
    constexpr double TotalHours() const { return InUnits(kTicksPerHour); }
    constexpr double TotalMinutes() const { return InUnits(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return InUnits(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return InUnits(kTicksPerMillisecond); }

    /// "hh:mm:ss", without whole days and without a sign.
    std::string ToClockString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    /// Amounts come from remote data too, so an absurd one saturates instead of overflowing.
    static constexpr TimeSpan FromUnits(double amount, std::int64_t ticksPerUnit) {
        constexpr double kLimit = 4e18;
        const double ticks = amount * static_cast<double>(ticksPerUnit);
        const double held = ticks < kLimit ? (ticks > -kLimit ? ticks : -kLimit) : kLimit;
        return TimeSpan(static_cast<std::int64_t>(held < 0 ? held - 0.5 : held + 0.5));
    }

    constexpr double InUnits(std::int64_t ticksPerUnit) const {
        return static_cast<double>(ticks_) / static_cast<double>(ticksPerUnit);
    }

    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time of day, in ticks since 0001-01-01 00:00. Comparisons ignore the kind, and arithmetic
/// stops at the ends of the years 1 to 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc) {
        DateTime date;
        date.ticks_ = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        date.kind_ = kind;
        return date;
    }
    static DateTime UnixEpoch();

    /// The present by the run's Clock: in UTC, in the device's time zone, and the local date at 00:00.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr DayOfWeek Weekday() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    /// The same day at 00:00.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }
    constexpr DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    constexpr DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    constexpr DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }

    /// The same moment on the clock of the run's time zone (see Clock.hpp), and back again. A date of that kind
    /// already stays as it is; one of no kind counts as UTC for the first and as local for the second.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The moment as the device's own clock reads it, "MM/dd/yyyy HH:mm:ss": a form for what must keep reading as the
    /// player's local time, where the rest of the save keeps UTC ticks. It follows the run's time zone, so a player who
    /// moves to another one finds it shifted.
    ///
    ///     store.SetString("exitTime", DateTime::Now().ToLocalText());
    ///     const TimeSpan away = DateTime::Now() - DateTime::ParseLocalText(text).value_or(DateTime::Now());
    std::string ToLocalText() const;
    /// Reads that form, or one that is written year first ("yyyy-MM-dd HH:mm:ss" or "yyyy/MM/dd HH:mm:ss"), as a
    /// local time.
    static std::optional<DateTime> ParseLocalText(std::string_view text);

    /// The saved form: the ticks in the low 62 bits and the kind in the top two.
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t packed);
    /// The saved form as decimal text.
    std::string ToBinaryString() const;
    static std::optional<DateTime> ParseBinary(std::string_view text);

    /// In a pattern yyyy, MM, MMM ("Nov"), dd, ddd ("Sun"), HH, mm and ss stand for parts of the date, and everything
    /// else for itself. Digits are ASCII whatever the device's language.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              DateTimeKind kind = DateTimeKind::Utc);
    /// Reads ISO 8601 ("2020-01-20T00:00Z", "2020-01-20T03:30:00.5+03:30") or an HTTP date
    /// ("Sun, 06 Nov 1994 08:49:37 GMT") and gives it in UTC. A text without a zone is taken as UTC.
    static std::optional<DateTime> ParseUtc(std::string_view text);
    std::string ToIsoString() const;
    std::string ToHttpString() const;

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};
