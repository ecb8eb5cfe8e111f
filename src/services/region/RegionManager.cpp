/*
 * Combines two independent guesses; asking for the region also starts the address check.
 */
#include "services/region/RegionManager.hpp"

#include "services/region/IPAddressManager.hpp"
#include "services/region/TimeZoneManager.hpp"

RegionManager::Region RegionManager::GetRegion() {
    const Region byTimeZone = TimeZoneManager::Region();
    // The time zone gives Local or Global, so disagreement and a missing address answer both end
    // as Undefined.
    return byTimeZone == IPAddressManager::Region() ? byTimeZone : Region::Undefined;
}
