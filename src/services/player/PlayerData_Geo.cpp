#include "services/player/PlayerData_Geo.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/storage/JsonRecord.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/ServiceSettings.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "services/backend/DataBaseMaster.hpp"

using DrelkAssets::Analytics::AnalyticsManager;

namespace {

constexpr const char* kUnknownCountry = "XX";
constexpr float kLookupTimeoutSeconds = 15;

}  // namespace

struct PlayerData_Geo::TimezoneResponse {
    int offset = 0;

    JSON_RECORD(offset)
};

struct PlayerData_Geo::GeoResponse {
    bool success = false;
    std::string country;
    std::string country_code;
    std::optional<TimezoneResponse> timezone;

    JSON_RECORD(success, country, country_code, timezone)
};

std::string PlayerData_Geo::CountryCode() const {
    return SaveStore().GetString(SaveKeyCountryCode, kUnknownCountry);
}

void PlayerData_Geo::SetCountryCode(std::string code) {
    SaveStore().SetString(SaveKeyCountryCode, std::move(code));
}

std::string PlayerData_Geo::CountryCodeMatchingTimeZone() const {
    return SaveStore().GetString(SaveKeyCountryCodeMatchingTimeZone, kUnknownCountry);
}

void PlayerData_Geo::SetCountryCodeMatchingTimeZone(std::string code) {
    SaveStore().SetString(SaveKeyCountryCodeMatchingTimeZone, std::move(code));
}

std::string PlayerData_Geo::GetCountryCode() {
    if (DataBaseMaster::Instance) {
        DataBaseMaster::Instance->StartRoutine(LookUpCountry());
    }
    return CountryCode();
}

bool PlayerData_Geo::CheckCountryTimezone(int countryTimezoneOffset) const {
    return countryTimezoneOffset == static_cast<int>(Clock::Current().Zone().utcOffset.TotalSeconds());
}

void PlayerData_Geo::CallTimeMatchAnalytics(const std::string& timeCode, bool isMatch) const {
    AnalyticsManager::TrackDesignEvent("Geo:TimezoneMatch:" + timeCode);
    AnalyticsManager::TrackDesignEvent(fmt::format("Geo:IsTimezoneMatch:{}", isMatch ? "True" : "False"));
}

Routine PlayerData_Geo::LookUpCountry() {
    const HttpResponse response =
        co_await HttpCall(HttpRequest::Get(ServiceSettings::GeolocationUrl(), kLookupTimeoutSeconds));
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
    if (!reply.success || reply.country_code.empty()) {
        return;
    }
    const bool isMatch = reply.timezone && CheckCountryTimezone(reply.timezone->offset);
    SetCountryCode(reply.country_code);
    SetCountryCodeMatchingTimeZone(isMatch ? reply.country_code : kUnknownCountry);
    CallTimeMatchAnalytics(CountryCodeMatchingTimeZone(), isMatch);
}
