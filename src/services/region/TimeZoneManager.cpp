/*
 * Decides the region by searching the time zone's names for known markers, and keeps the answer
 * for later calls.
 */
#include "services/region/TimeZoneManager.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/RunState.hpp"
#include "platform/core/Strings.hpp"

#include <array>

namespace {

// Must be in lower case, as the names are lowered before the search.
constexpr std::array localTimezones{"330", "430", "irst", "iran", "tehran"};
constexpr std::array timeZoneProviders{&TimeZone::standardName, &TimeZone::daylightName, &TimeZone::displayName};

RunState<std::optional<RegionManager::Region>> decidedRegion;

bool IsLocalZone(const TimeZone& zone) {
    for (const auto provider : timeZoneProviders) {
        // A marker may stand anywhere in a name: "Iran Standard Time" is lowered and matches
        // "iran".
        const std::string name = Strings::ToLower(zone.*provider);
        for (const char* marker : localTimezones) {
            if (name.find(marker) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

RegionManager::Region TimeZoneManager::Region() {
    using enum RegionManager::Region;
    // An empty optional means not yet decided. Once it is filled, the zone is not read again.
    if (!*decidedRegion) {
        *decidedRegion = IsLocalZone(Clock::Current().Zone()) ? Local : Global;
    }
    return **decidedRegion;
}
