#pragma once

#include "platform/core/Routine.hpp"

#include <string>

/// The player's country, as a public geolocation service sees it. Both codes read "XX" until one has answered.
class PlayerData_Geo {
public:
    static constexpr const char* SaveKeyCountryCode = "PlayerDataGeo_CountryCode";
    static constexpr const char* SaveKeyCountryCodeMatchingTimeZone = "PlayerDataGeo_CountryCodeMatchingTimeZone";

    std::string CountryCode() const;
    void SetCountryCode(std::string code);
    /// "XX" too when the device's time zone is not that country's.
    std::string CountryCodeMatchingTimeZone() const;
    void SetCountryCodeMatchingTimeZone(std::string code);

    /// Starts a lookup and gives the code that is saved now; only later reads see the lookup's result.
    std::string GetCountryCode();
    /// Whether an offset from UTC, in seconds, is the device's own.
    bool CheckCountryTimezone(int countryTimezoneOffset) const;
    void CallTimeMatchAnalytics(const std::string& timeCode, bool isMatch) const;

private:
    struct TimezoneResponse;
    struct GeoResponse;

    Routine LookUpCountry();
    void Accept(const GeoResponse& reply);
};
