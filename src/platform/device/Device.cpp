#include "platform/device/Device.hpp"

#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"

#include <algorithm>
#include <cstdint>
#include <unistd.h>

Device& Device::Current() {
    return Services::Get<Device>();
}

int Device::MeasureMemoryMb() {
    constexpr std::int64_t kBytesPerMb = 1024 * 1024;
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) / kBytesPerMb);
}

bool Device::HasLaunchIntent(std::string_view applicationId) const {
    return std::ranges::find(installedApplications, applicationId) != installedApplications.end();
}

void Device::StartViewIntent(std::string_view uri) {
    Journal::Current().Record("intent", "view", {{"uri", uri}});
}

void Device::OpenUrl(std::string_view url) {
    Journal::Current().Record("intent", "open-url", {{"url", url}});
}
