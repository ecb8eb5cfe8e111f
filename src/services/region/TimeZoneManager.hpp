#pragma once

#include "services/region/RegionManager.hpp"

/// The region that the names of the device's time zone suggest, decided on first use.
class TimeZoneManager {
public:
    static RegionManager::Region Region();
    static bool IsLocal() { return Region() == RegionManager::Region::Local; }
};
