/*
 * Turns tick counts into calendar dates and text, and back. On the way in, DateScanner fills a
 * DateParts by following a pattern, and Compose checks those parts and packs them into ticks; on
 * the way out, Decompose splits the ticks and ToString walks a pattern. Both directions look
 * placeholders up in one table, so a pattern means the same in each. The present and the zone's
 * offset come from Clock::Current(). Text that does not fit gives nullopt, while the constructor
 * throws for a date that does not exist.
 */
#include "platform/core/DateTime.hpp"

#include "platform/core/Clock.hpp"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <span>
#include <stdexcept>

namespace {

// Days from 0001-01-01, where ticks start, to 1970-01-01, where std::chrono starts. Compose adds
// it and Decompose takes it off.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int kKindShift = 62;
// The lone M of GMT is no placeholder, since the shortest one with that letter is MM, so the zone
// is matched and written as plain text.
constexpr std::string_view kHttpPattern = "ddd, dd MMM yyyy HH:mm:ss GMT";
constexpr std::string_view kLocalTextPattern = "MM/dd/yyyy HH:mm:ss";
constexpr std::array<std::string_view, 3> kLocalTextPatterns{kLocalTextPattern, "yyyy-MM-dd HH:mm:ss",
                                                             "yyyy/MM/dd HH:mm:ss"};
constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A part that the pattern leaves out keeps its default, so a time without seconds has second 0.
// The weekday counts from 1 for Sunday, and Compose does not use it.
struct DateParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 1;
};

/// One placeholder of a pattern. A part with names counts them from 1.
struct Placeholder {
    std::string_view token;
    int DateParts::* part;
    std::span<const std::string_view> names;
};

// PlaceholderAt takes the first token that fits, so MMM must stand before MM and ddd before dd.
// The other way round, "MMM" would be read as a month number followed by a literal M.
constexpr std::array<Placeholder, 8> kPlaceholders{{
    {"yyyy", &DateParts::year, {}},
    {"MMM", &DateParts::month, kMonthNames},
    {"MM", &DateParts::month, {}},
    {"ddd", &DateParts::weekday, kDayNames},
    {"dd", &DateParts::day, {}},
    {"HH", &DateParts::hour, {}},
    {"mm", &DateParts::minute, {}},
    {"ss", &DateParts::second, {}},
}};

const Placeholder* PlaceholderAt(std::string_view pattern) {
    for (const Placeholder& placeholder : kPlaceholders) {
        if (pattern.starts_with(placeholder.token)) {
            return &placeholder;
        }
    }
    return nullptr;
}

// The ranges are checked first, on plain ints, before they are narrowed to calendar types; ok()
// then refuses days that a month lacks, such as 30 February. For 1970-01-02 the day count is 1 +
// 719,162 = 719,163.
std::optional<DateTime> Compose(const DateParts& parts, DateTimeKind kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(parts.year, 1, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) ||
        !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(parts.year) / parts.month / parts.day;
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return DateTime::FromTicks(days * TimeSpan::kTicksPerDay, kind) + TimeSpan(parts.hour, parts.minute, parts.second);
}

DateParts Decompose(DateTime date) {
    // Ticks are never negative, so the division drops the time of day and leaves whole days.
    const std::chrono::days days(date.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch);
    const std::chrono::year_month_day calendar{std::chrono::sys_days(days)};
    return {.year = static_cast<int>(calendar.year()),
            .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
            .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
            .hour = date.Hour(),
            .minute = date.Minute(),
            .second = date.Second(),
            .weekday = static_cast<int>(date.Weekday()) + 1};
}

/// Reads a date text from its front. A read that fails consumes nothing.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest_(text) {}

    DateParts parts;

    bool AtEnd() const { return rest_.empty(); }

    bool Skip(std::string_view literal) {
        if (!rest_.starts_with(literal)) {
            return false;
        }
        rest_.remove_prefix(literal.size());
        return true;
    }

    std::optional<int> Digits(std::size_t count) {
        // For a run of digits up to the end the search gives npos, which is not below count. A
        // sign or a space among the first count characters fails, so from_chars meets digits only.
        if (rest_.size() < count || rest_.find_first_not_of("0123456789") < count) {
            return std::nullopt;
        }
        int value = 0;
        std::from_chars(rest_.data(), rest_.data() + count, value);
        rest_.remove_prefix(count);
        return value;
    }

    bool Read(std::string_view pattern) {
        // Works on a copy and takes it over only at the end, so a pattern that fails halfway
        // leaves both the text and the parts as they were. ParseIso relies on this to try one form
        // after another.
        DateScanner attempt = *this;
        while (!pattern.empty()) {
            const Placeholder* placeholder = PlaceholderAt(pattern);
            if (!(placeholder ? attempt.ReadPart(*placeholder) : attempt.Skip(pattern.substr(0, 1)))) {
                return false;
            }
            pattern.remove_prefix(placeholder ? placeholder->token.size() : 1);
        }
        *this = attempt;
        return true;
    }

    // The first digit is worth 1,000,000 ticks, so ".5" gives 5,000,000. After seven digits the
    // weight is 0: further ones are consumed but add nothing.
    TimeSpan Fraction() {
        std::int64_t ticks = 0;
        std::int64_t weight = TimeSpan::kTicksPerSecond;
        if (Skip(".")) {
            while (const auto digit = Digits(1)) {
                weight /= 10;
                ticks += *digit * weight;
            }
        }
        return TimeSpan::FromTicks(ticks);
    }

    // Accepts "Z", "+03:30", "+0330" and "+03", and takes the end of the text as UTC. Anything
    // else gives nullopt.
    std::optional<TimeSpan> ZoneOffset() {
        if (AtEnd() || Skip("Z")) {
            return TimeSpan::Zero();
        }
        const bool behind = Skip("-");
        const auto hours = behind || Skip("+") ? Digits(2) : std::nullopt;
        if (!hours) {
            return std::nullopt;
        }
        Skip(":");
        const TimeSpan offset(*hours, Digits(2).value_or(0), 0);
        return behind ? -offset : offset;
    }

private:
    bool ReadPart(const Placeholder& placeholder) {
        const auto value = placeholder.names.empty() ? Digits(placeholder.token.size()) : Name(placeholder.names);
        // The 0 stored on failure goes no further, because Read then drops its copy.
        parts.*placeholder.part = value.value_or(0);
        return value.has_value();
    }

    std::optional<int> Name(std::span<const std::string_view> names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (Skip(names[i])) {
                return static_cast<int>(i) + 1;
            }
        }
        return std::nullopt;
    }

    std::string_view rest_;
};

std::optional<DateTime> ParseIso(std::string_view text) {
    DateScanner scanner(text);
    if (!scanner.Read("yyyy-MM-dd")) {
        return std::nullopt;
    }
    TimeSpan fraction;
    // Seconds are optional and a fraction is looked for only after them. When neither time form
    // fits, the time stays 00:00 and ZoneOffset continues right after the date.
    if ((scanner.Read("THH:mm") || scanner.Read(" HH:mm")) && scanner.Read(":ss")) {
        fraction = scanner.Fraction();
    }
    const auto offset = scanner.ZoneOffset();
    const auto date = Compose(scanner.parts, DateTimeKind::Utc);
    if (!offset || !date || !scanner.AtEnd()) {
        return std::nullopt;
    }
    // Local time is ahead of UTC by the offset, so it is subtracted: 03:30:00.5+03:30 becomes
    // 00:00:00.5.
    return *date + fraction - *offset;
}

}  // namespace

std::string TimeSpan::ToClockString() const {
    // The parts of a negative span are negative, so each loses its sign: minus 90 minutes gives
    // "01:30:00".
    return fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto date = Compose({year, month, day, hour, minute, second}, kind);
    if (!date) {
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *date;
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay);
}

DateTime DateTime::UtcNow() {
    return Clock::Current().UtcNow();
}

DateTime DateTime::Now() {
    return Clock::Current().LocalNow();
}

DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::Year() const {
    return Decompose(*this).year;
}

int DateTime::Month() const {
    return Decompose(*this).month;
}

int DateTime::Day() const {
    return Decompose(*this).day;
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    // The offset is the one that the clock reports now, not one looked up for this date.
    return FromTicks((*this + Clock::Current().Zone().utcOffset).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    return FromTicks((*this - Clock::Current().Zone().utcOffset).Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToLocalText() const {
    return ToLocalTime().ToString(kLocalTextPattern);
}

std::optional<DateTime> DateTime::ParseLocalText(std::string_view text) {
    for (const std::string_view pattern : kLocalTextPatterns) {
        if (const auto date = ParseExact(text, pattern, DateTimeKind::Local)) {
            return date;
        }
    }
    return std::nullopt;
}

std::int64_t DateTime::ToBinary() const {
    // Shifted as unsigned, because Local is 2 and so lands in the sign bit: packed local dates are
    // negative numbers.
    const auto kindBits = static_cast<std::uint64_t>(kind_) << kKindShift;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kindBits);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t packed) {
    const std::int64_t ticks = packed & ((std::int64_t{1} << kKindShift) - 1);
    const auto kindBits = static_cast<std::uint64_t>(packed) >> kKindShift;
    // The low 62 bits can hold more than the last tick of year 9999. Such a value is refused here,
    // as FromTicks would quietly clamp it.
    if (ticks > kMaxTicks) {
        return std::nullopt;
    }
    // The two bits can also hold 3, which has no enumerator; it is read as Local, like 2.
    return FromTicks(ticks, kindBits < 2 ? static_cast<DateTimeKind>(kindBits) : DateTimeKind::Local);
}

std::string DateTime::ToBinaryString() const {
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::ParseBinary(std::string_view text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // The number must fill the whole text, so "12x" and an empty text are refused, as is a number
    // too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return FromBinary(packed);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const DateParts parts = Decompose(*this);
    std::string text;
    while (!pattern.empty()) {
        const Placeholder* placeholder = PlaceholderAt(pattern);
        if (!placeholder) {
            text += pattern.front();
        } else if (placeholder->names.empty()) {
            // The token's length is the width: month 3 gives "03" for MM, and year 33 gives "0033"
            // for yyyy.
            text += fmt::format("{:0{}}", parts.*placeholder->part, placeholder->token.size());
        } else {
            text += placeholder->names[static_cast<std::size_t>(parts.*placeholder->part - 1)];
        }
        pattern.remove_prefix(placeholder ? placeholder->token.size() : 1);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
    DateScanner scanner(text);
    // Text left over after the pattern is a failure too.
    return scanner.Read(pattern) && scanner.AtEnd() ? Compose(scanner.parts, kind) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) {
    const auto date = ParseIso(text);
    return date ? date : ParseExact(text, kHttpPattern);
}

std::string DateTime::ToIsoString() const {
    // Without the Z the text carries no zone, and ParseUtc would read it back as UTC. Fractions of
    // a second are dropped.
    return ToString(kind_ == DateTimeKind::Utc ? "yyyy-MM-ddTHH:mm:ssZ" : "yyyy-MM-ddTHH:mm:ss");
}

std::string DateTime::ToHttpString() const {
    return ToString(kHttpPattern);
}
