#pragma once

#include "platform/core/DateTime.hpp"

#include <memory>
#include <string>

struct TimeZone {
    std::string standardName = "UTC";
    std::string daylightName = "UTC";
    std::string displayName = "UTC";
    /// How far local time is ahead of UTC at present.
    TimeSpan utcOffset;
};

/// The device's date, time zone and time since boot. A run that is given no clock has a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock& Current();
    static std::unique_ptr<Clock> MakeDefault();

    virtual DateTime UtcNow() const = 0;
    virtual TimeZone Zone() const = 0;
    /// Includes deep sleep, and does not follow changes of the date.
    virtual TimeSpan Uptime() const = 0;

    DateTime LocalNow() const;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeZone Zone() const override;
    TimeSpan Uptime() const override;
};

/// A clock that replays exactly: it moves with the real time of the frames, and otherwise only when told to.
class ManualClock final : public Clock {
public:
    TimeZone zone;

    /// Starts on a Monday at noon.
    ManualClock();
    explicit ManualClock(DateTime utcNow);

    /// The run's clock. Throws when that is not a manual one.
    static ManualClock& Current();

    DateTime UtcNow() const override;
    TimeZone Zone() const override { return zone; }
    TimeSpan Uptime() const override;

    /// Lets time pass without frames, as while the game is closed.
    void Advance(TimeSpan span);
    /// Changes the date alone, as a player can in the device's settings.
    void SetUtcNow(DateTime utcNow);
    void SetUptime(TimeSpan uptime);

private:
    DateTime dateAtFirstFrame_;
    TimeSpan uptimeAtFirstFrame_;
};
