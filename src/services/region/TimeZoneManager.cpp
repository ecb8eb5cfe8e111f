#include "services/region/TimeZoneManager.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/RunState.hpp"
#include "platform/core/Strings.hpp"

#include <array>

namespace {

constexpr std::array localTimezones{"330", "430", "irst", "iran", "tehran"};

RunState<std::optional<RegionManager::Region>> decidedRegion;

bool IsLocalZone(const TimeZone& zone) {
    for (const std::string& name : {zone.standardName, zone.daylightName, zone.displayName}) {
        for (const char* marker : localTimezones) {
            if (Strings::ToLower(name).find(marker) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

RegionManager::Region TimeZoneManager::Region() {
    using enum RegionManager::Region;
    if (!*decidedRegion) {
        *decidedRegion = IsLocalZone(Clock::Current().Zone()) ? Local : Global;
    }
    return **decidedRegion;
}
