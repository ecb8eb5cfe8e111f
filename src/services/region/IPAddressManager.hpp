#pragma once

#include "platform/core/Event.hpp"
#include "services/region/RegionManager.hpp"

#include <string>

/// The region that public geolocation services give for the device's address. The first use of any member starts the
/// check, which asks until a service names the home market or two agree.
class IPAddressManager {
public:
    /// Raised when the check has finished, unless no service answered.
    static Event<RegionManager::Region>& RegionChanged();
    /// Undefined until a service has answered.
    static RegionManager::Region Region();
    /// The last code that was read.
    static const std::string& CountryCode();
    static bool CheckingFinished();
};
