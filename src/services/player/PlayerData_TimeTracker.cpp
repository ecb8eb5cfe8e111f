/*
 * Adds up play time in whole seconds and keeps an online date paired with the device's uptime.
 * Pausing, quitting and asking for the total all go through SavePlayTime, which moves the elapsed
 * time into the saved count. RefreshOnlineTime starts ReadOnlineClock on DataBaseMaster, and a
 * good reply replaces the saved pair from which CalculateUtc works out the present.
 */
#include "services/player/PlayerData_TimeTracker.hpp"

#include "framework/prefs/PrefInt.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpCall.hpp"
#include "services/ServiceSettings.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/saved/SavedCount.hpp"

namespace {

constexpr const char* kOnlineTimeKey = "PlayerDataTimeTracker_OnlineTime";
constexpr float kOnlineClockTimeoutSeconds = 10;

Routine ReadOnlineClock() {
    const std::string url = ServiceSettings::OnlineClockUrl();
    if (!HttpCall::CanReach(url)) {
        co_return;
    }
    // A HEAD request is enough, since the time is in the Date header and no body is needed.
    const HttpResponse response = co_await HttpCall(HttpRequest::Head(url, kOnlineClockTimeoutSeconds));
    const auto date = DateTime::ParseUtc(response.Header("Date"));
    // A failed call or an unreadable date leaves the previous pair in place.
    if (response.Succeeded() && date) {
        PrefJson::Save(PlayerDataTimeOnline{true, date->Ticks(), PlayerData_TimeTracker::GetPhoneUptimeMilliseconds()},
                       kOnlineTimeKey);
    }
}

}  // namespace

DateTime PlayerDataTimeOnline::CalculateUtc() const {
    // Saved at uptime 60000 and read at 90000, the result is the online date plus 30 seconds.
    // After a restart at uptime 5000 the difference is -55000, which is held at 0, so the result
    // never falls before the saved date.
    const std::int64_t elapsed = PlayerData_TimeTracker::GetPhoneUptimeMilliseconds() - savedPhoneUptimeMilliseconds;
    return OnlineUtc() + TimeSpan::FromMilliseconds(std::max(0.0, static_cast<double>(elapsed)));
}

std::int64_t PlayerData_TimeTracker::GetPhoneUptimeMilliseconds() {
    return Clock::Current().Uptime().Ticks() / TimeSpan::kTicksPerMillisecond;
}

void PlayerData_TimeTracker::StartTracking() {
    // A repeated call must not move the start time, or the stretch since the first call would be
    // lost.
    if (!_isTracking) {
        _sessionStartTime = Time::RealNow();
        _isTracking = true;
    }
}

void PlayerData_TimeTracker::OnPause(bool pause) {
    if (pause) {
        // Saved before the flag is cleared, because SavePlayTime does nothing once tracking is
        // off. A quit during a pause therefore adds nothing.
        SavePlayTime();
        _isTracking = false;
    } else {
        StartTracking();
    }
}

int PlayerData_TimeTracker::GetPlaySeconds() {
    SavePlayTime();
    return TotalPlayedSeconds().Value();
}

PrefInt& PlayerData_TimeTracker::TotalPlayedSeconds() const {
    return PrefInt::Get("PlayerDataTimeTracker_TotalPlayedSeconds", 0);
}

PlayerDataTimeOnline PlayerData_TimeTracker::OnlineTimeData() const {
    return PrefJson::Load<PlayerDataTimeOnline>(kOnlineTimeKey);
}

void PlayerData_TimeTracker::RefreshOnlineTime() {
    // Compares with the old pair before a new reading can replace it. Only the warning matters
    // here; the result is not used.
    CheckMismatch();
    if (DataBaseMaster::Instance) {
        DataBaseMaster::Instance->StartRoutine(ReadOnlineClock());
    }
}

bool PlayerData_TimeTracker::CheckMismatch() const {
    const PlayerDataTimeOnline online = OnlineTimeData();
    const std::int64_t uptime = GetPhoneUptimeMilliseconds();
    // Uptime only grows while the device runs, so 5000 now against 60000 saved means a restart.
    // Without an earlier connection there is nothing to compare.
    const bool hasRestarted = online.hasConnected && uptime < online.savedPhoneUptimeMilliseconds;
    if (hasRestarted) {
        Log::Warning("Time mismatch: device uptime reset. Current.{} Saved.{}", uptime,
                     online.savedPhoneUptimeMilliseconds);
    }
    return hasRestarted;
}

void PlayerData_TimeTracker::SavePlayTime() {
    if (!_isTracking) {
        return;
    }
    _unrecordedSeconds += Time::RealNow() - _sessionStartTime;
    // Starts the next stretch here, so that the time just added is not counted again.
    _sessionStartTime = Time::RealNow();
    if (const int wholeSeconds = Math::FloorToInt(_unrecordedSeconds); wholeSeconds != 0) {
        TotalPlayedSeconds().SetValue(AddToSavedCount(TotalPlayedSeconds().Value(), wholeSeconds));
        // With 0.5 carried over and 2.75 elapsed, 3 seconds are saved and 0.25 stays. Without the
        // carry, frequent saves would lose every fraction.
        _unrecordedSeconds -= static_cast<float>(wholeSeconds);
    }
}
