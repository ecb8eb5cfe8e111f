/*
 * Gives the date, zone and uptime in two ways: SystemClock asks the operating system on each call,
 * while ManualClock keeps two starting points and adds the frames' time from
 * Time::PreciseRealNow(). Setting a ManualClock therefore means storing the wanted value less the
 * time already run. MakeDefault yields the manual one.
 */
#include "platform/core/Clock.hpp"

#include "platform/core/Services.hpp"
#include "platform/core/Time.hpp"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

constexpr std::int64_t kNanosecondsPerTick = 100;

TimeSpan Read(clockid_t source) {
    timespec time{};
    clock_gettime(source, &time);
    // At 1.5 s this is 10,000,000 + 500,000,000 / 100 = 15,000,000 ticks.
    return TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

/// Such as "Asia/Tehran"; empty when the system does not tell.
std::string SystemZoneName() {
    if (const char* chosen = std::getenv("TZ")) {
        return chosen;
    }
    constexpr std::string_view kZoneFolder = "zoneinfo/";
    std::error_code error;
    // With an error code, a missing file or one that is no link gives an empty path instead of
    // throwing, and so an empty name.
    const std::string path = std::filesystem::read_symlink("/etc/localtime", error);
    const auto folder = path.find(kZoneFolder);
    return folder == std::string::npos ? "" : path.substr(folder + kZoneFolder.size());
}

TimeSpan SinceFirstFrame() {
    return TimeSpan::FromSeconds(Time::PreciseRealNow());
}

}  // namespace

Clock& Clock::Current() {
    return Services::Get<Clock>();
}

std::unique_ptr<Clock> Clock::MakeDefault() {
    return std::make_unique<ManualClock>();
}

DateTime Clock::LocalNow() const {
    return DateTime::FromTicks((UtcNow() + Zone().utcOffset).Ticks(), DateTimeKind::Local);
}

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + Read(CLOCK_REALTIME);
}

TimeZone SystemClock::Zone() const {
    // localtime_r need not refresh tzname, so tzset does it first.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {tzname[0], tzname[1], SystemZoneName(), TimeSpan(0, 0, static_cast<int>(local.tm_gmtoff))};
}

TimeSpan SystemClock::Uptime() const {
    return Read(CLOCK_BOOTTIME);
}

ManualClock::ManualClock() : ManualClock(DateTime(2026, 3, 2, 12)) {}

ManualClock::ManualClock(DateTime utcNow) : uptimeAtFirstFrame_(TimeSpan::FromHours(1)) {
    SetUtcNow(utcNow);
}

ManualClock& ManualClock::Current() {
    return dynamic_cast<ManualClock&>(Clock::Current());
}

DateTime ManualClock::UtcNow() const {
    return dateAtFirstFrame_ + SinceFirstFrame();
}

TimeSpan ManualClock::Uptime() const {
    return uptimeAtFirstFrame_ + SinceFirstFrame();
}

void ManualClock::Advance(TimeSpan span) {
    // Both move together, so the date and the uptime show the same gap.
    dateAtFirstFrame_ += span;
    uptimeAtFirstFrame_ += span;
}

void ManualClock::SetUtcNow(DateTime utcNow) {
    // Set to 12:00:00 when 30 s have run, this stores 11:59:30, and UtcNow adds the 30 s back.
    dateAtFirstFrame_ = utcNow - SinceFirstFrame();
}

void ManualClock::SetUptime(TimeSpan uptime) {
    uptimeAtFirstFrame_ = uptime - SinceFirstFrame();
}
