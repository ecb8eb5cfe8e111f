#pragma once

/// Whether the device is in the home market. A region is trusted only when the time zone and the address agree on it.
class RegionManager {
public:
    enum class Region { Undefined = 0, Local = 1, Global = 2 };

    static Region GetRegion();
    static bool IsLocal() { return GetRegion() == Region::Local; }
    static bool IsGlobal() { return GetRegion() == Region::Global; }
};
