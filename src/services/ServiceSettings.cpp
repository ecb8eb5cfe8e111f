#include "services/ServiceSettings.hpp"

#include "platform/net/BackendStandIn.hpp"
#include "platform/net/HttpTransport.hpp"
#include "platform/scene/Application.hpp"
#include "platform/storage/SettingsFile.hpp"

#include <fmt/core.h>

namespace ServiceSettings {
namespace {

std::string Setting(std::string_view name, std::string_view fallback = {}) {
    return SettingsFile::Current().Get(name, fallback);
}

}  // namespace

std::string BackendUrl(std::string_view path) {
    return AppendToPath(Setting("backend.url", BackendStandIn::kAddress), path);
}

std::string OnlineClockUrl() {
    return Setting("onlineClock.url", BackendStandIn::kAddress);
}

std::string GeolocationUrl() {
    return Setting("geolocation.url");
}

std::string RegionServiceUrl(int number) {
    const std::string url = Setting(fmt::format("region.service{}.url", number));
    const std::string key = Setting(fmt::format("region.service{}.apiKey", number));
    if (url.empty() || key.empty()) {
        return url;
    }
    return fmt::format("{}{}apiKey={}", url, url.find('?') == std::string::npos ? '?' : '&', EscapeForUrl(key));
}

std::string RemoteRecordUrl(std::string_view key) {
    return Setting(fmt::format("remoteRecords.{}", key));
}

std::string StorePageUrl() {
    return AppendToPath(Setting("store.url", "stand-in://store"), "/app/" + EscapeForUrl(Application::Identifier()));
}

std::string AppMetricaKey() {
    return Setting("appMetrica.apiKey");
}

std::string TenjinKey() {
    return Setting("tenjin.apiKey");
}

std::string MetrixLevelEvent(int levelNum) {
    return Setting(fmt::format("metrix.levelEvents.{}", levelNum));
}

}  // namespace ServiceSettings
