/*
 * Looks up the player's country over the network and saves it under two keys. GetCountryCode
 * starts LookUpCountry on DataBaseMaster and returns at once; when the response comes, Accept
 * checks it, saves both codes and sends the analytics events. A failed lookup or a refused reply
 * leaves the saved codes as they were.
 */
#include "services/player/PlayerData_Geo.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/storage/JsonRecord.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/ServiceSettings.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/region/CountryCode.hpp"

using DrelkAssets::Analytics::AnalyticsManager;

namespace {

constexpr const char* kUnknownCountry = "XX";
constexpr float kLookupTimeoutSeconds = 15;
/// A reply names a country and its time zone, in a few hundred bytes.
constexpr std::size_t kMostReplyBytes = 16 * 1024;
/// A code saved before codes were checked is forgotten, not sent along with every report.
std::string SavedCode(std::string_view key) {
    const std::string code = SaveStore().GetString(key, kUnknownCountry);
    return IsCountryCode(code) ? code : kUnknownCountry;
}

}  // namespace

struct PlayerData_Geo::TimezoneResponse {
    int offset = 0;

    JSON_RECORD(offset)
};

struct PlayerData_Geo::GeoResponse {
    bool success = false;
    std::string country;
    std::string country_code;
    // A reply without a time zone can still set the country, but it counts as not matching.
    std::optional<TimezoneResponse> timezone;

    JSON_RECORD(success, country, country_code, timezone)
};

std::string PlayerData_Geo::CountryCode() const {
    return SavedCode(SaveKeyCountryCode);
}

void PlayerData_Geo::SetCountryCode(std::string code) {
    // The code is not checked here. A malformed one would be stored, yet CountryCode would read it
    // back as "XX".
    SaveStore().SetString(SaveKeyCountryCode, std::move(code));
}

std::string PlayerData_Geo::CountryCodeMatchingTimeZone() const {
    return SavedCode(SaveKeyCountryCodeMatchingTimeZone);
}

void PlayerData_Geo::SetCountryCodeMatchingTimeZone(std::string code) {
    SaveStore().SetString(SaveKeyCountryCodeMatchingTimeZone, std::move(code));
}

std::string PlayerData_Geo::GetCountryCode() {
    // The lookup needs a host for its routine; without one, only the saved code is given.
    if (DataBaseMaster::Instance) {
        DataBaseMaster::Instance->StartRoutine(LookUpCountry());
    }
    return CountryCode();
}

bool PlayerData_Geo::CheckCountryTimezone(int countryTimezoneOffset) const {
    // Both sides are in seconds: a device at UTC+2 has 7200, which matches an offset of 7200 but
    // not 3600. Countries can share an offset, so a match does not prove the country.
    return countryTimezoneOffset == static_cast<int>(Clock::Current().Zone().utcOffset.TotalSeconds());
}

void PlayerData_Geo::CallTimeMatchAnalytics(const std::string& timeCode, bool isMatch) const {
    AnalyticsManager::TrackDesignEvent("Geo:TimezoneMatch:" + timeCode);
    AnalyticsManager::TrackDesignEvent(fmt::format("Geo:IsTimezoneMatch:{}", isMatch ? "True" : "False"));
}

Routine PlayerData_Geo::LookUpCountry() {
    HttpRequest request = HttpRequest::Get(ServiceSettings::GeolocationUrl(), kLookupTimeoutSeconds);
    request.maxBodyBytes = kMostReplyBytes;
    // The routine resumes here on a later frame and then calls Accept on this object, which must
    // still exist by then.
    const HttpResponse response = co_await HttpCall(request);
    if (!response.Succeeded()) {
        Log::Warning("Country lookup failed: {}", response.error);
        co_return;
    }
    try {
        Accept(FromJsonText<GeoResponse>(response.body));
    } catch (const JsonError& error) {
        Log::Error("Country lookup failed: {}", error.what());
    }
}

void PlayerData_Geo::Accept(const GeoResponse& reply) {
    // A reply that reports no success or has no code is ignored quietly, while a malformed code is
    // logged below.
    if (!reply.success || reply.country_code.empty()) {
        return;
    }
    if (!IsCountryCode(reply.country_code)) {
        Log::Warning("Country lookup: a code of {} bytes is not two letters, and is dropped",
                     reply.country_code.size());
        return;
    }
    const bool isMatch = reply.timezone && CheckCountryTimezone(reply.timezone->offset);
    SetCountryCode(reply.country_code);
    // Written on a mismatch too, so that a match from an earlier lookup does not linger. With
    // reply "DE" at 3600 and a device at 7200, the saved codes become "DE" and "XX", and the
    // events end in "XX" and "False".
    SetCountryCodeMatchingTimeZone(isMatch ? reply.country_code : kUnknownCountry);
    CallTimeMatchAnalytics(CountryCodeMatchingTimeZone(), isMatch);
}
