/*
 * Builds the addresses and keys of the outside services from the settings file. The functions read
 * through Setting at the time of the call and store nothing here. Some add a path, an access key
 * or the app's identifier to what they read, and the timeout is also parsed and checked.
 */
#include "services/ServiceSettings.hpp"

#include "platform/net/BackendStandIn.hpp"
#include "platform/net/HttpTransport.hpp"
#include "platform/scene/Application.hpp"
#include "platform/storage/SettingsFile.hpp"

#include <charconv>
#include <fmt/core.h>

namespace ServiceSettings {
namespace {

constexpr float kDefaultRequestTimeoutSeconds = 30;
constexpr float kShortestRequestTimeoutSeconds = 1;
constexpr float kLongestRequestTimeoutSeconds = 300;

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

// Number 2 reads "region.service2.url" and "region.service2.apiKey". An empty address stays empty
// even when a key is set.
std::string RegionServiceUrl(int number) {
    const std::string url = Setting(fmt::format("region.service{}.url", number));
    const std::string key = Setting(fmt::format("region.service{}.apiKey", number));
    if (url.empty() || key.empty()) {
        return url;
    }
    // An address that already has a query goes on with '&': "u?x=1" becomes "u?x=1&apiKey=k", and
    // "u" becomes "u?apiKey=k". Escaping stops a '&' inside the key from starting a new parameter.
    return fmt::format("{}{}apiKey={}", url, url.find('?') == std::string::npos ? '?' : '&', EscapeForUrl(key));
}

std::string RemoteRecordUrl(std::string_view key) {
    return Setting(fmt::format("remoteRecords.{}", key));
}

std::string StorePageUrl() {
    return AppendToPath(Setting("store.url", "stand-in://store"), "/app/" + EscapeForUrl(Application::Identifier()));
}

float RequestTimeoutSeconds() {
    const std::string text = Setting("network.timeoutSeconds");
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number must fill the whole text: "15s" stops at the 's' and gives 30, as does an empty
    // text.
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    // Values outside the range are not clamped: 0.5 gives 30, not 1.
    return isWhole && seconds >= kShortestRequestTimeoutSeconds && seconds <= kLongestRequestTimeoutSeconds
               ? seconds
               : kDefaultRequestTimeoutSeconds;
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
