#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/storage/JsonRecord.hpp"

class PrefInt;

/// The date that a web server last told, with the device's time since boot at that moment.
struct PlayerDataTimeOnline {
    bool hasConnected = false;
    std::int64_t onlineUtcTicks = 0;
    std::int64_t savedPhoneUptimeMilliseconds = 0;

    DateTime OnlineUtc() const { return DateTime::FromTicks(onlineUtcTicks); }
    /// The present, by a clock that does not follow changes of the device's date.
    DateTime CalculateUtc() const;

    JSON_RECORD(hasConnected, onlineUtcTicks, savedPhoneUptimeMilliseconds)
};

/// The total time played, and the online clock.
class PlayerData_TimeTracker {
public:
    static std::int64_t GetPhoneUptimeMilliseconds();

    void StartTracking();
    void OnPause(bool pause);
    void OnQuit() { SavePlayTime(); }
    /// Includes the stretch that is running.
    int GetPlaySeconds();
    PrefInt& TotalPlayedSeconds() const;

    PlayerDataTimeOnline OnlineTimeData() const;
    void RefreshOnlineTime();
    /// Whether the device has restarted since the online time was taken.
    bool CheckMismatch() const;

private:
    void SavePlayTime();

    float _sessionStartTime = 0;
    /// The fraction of a second that carries over to the next save.
    float _unrecordedSeconds = 0;
    bool _isTracking = false;
};
