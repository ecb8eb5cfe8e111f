/*
 * Journals activation and events, and answers requests for startup parameters through StandIn.
 * Whether activation has happened is a single flag kept in Services; it decides the startup
 * answer, while events are recorded without a look at it.
 */
#include "platform/vendors/AppMetrica.hpp"

#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"
#include "platform/vendors/StandIn.hpp"

namespace {

constexpr const char* kSource = "AppMetrica";

struct AppMetricaState {
    bool isActivated = false;
};

}  // namespace

void AppMetrica::Activate(const AppMetricaConfig& config) {
    Services::Get<AppMetricaState>().isActivated = true;
    Journal::Current().Record(
        kSource, "activate",
        {{"hasApiKey", !config.apiKey.empty()}, {"revenueAutoTracking", config.revenueAutoTrackingEnabled}});
}

bool AppMetrica::IsActivated() {
    return Services::Get<AppMetricaState>().isActivated;
}

void AppMetrica::RequestStartupParams(StartupParamsCallback callback, std::string_view parameter) {
    StartupParamsResult result;
    // Settled at the time of the call, so activating before the answer arrives does not change it.
    // Any parameter other than the one below gets an empty result and no error.
    std::optional<std::string> errorReason;
    if (!IsActivated()) {
        errorReason = "not activated";
    } else if (parameter == "appmetrica_device_id_hash") {
        result.deviceIdHash = StandIn::IdentifierFor(kSource);
    }
    StandIn::AnswerLater([callback = std::move(callback), result, errorReason] { callback(result, errorReason); });
}

void AppMetrica::ReportEvent(std::string_view name) {
    Journal::Current().Record(kSource, "event", {{"name", name}});
}

void AppMetrica::ReportEvent(std::string_view name, std::string_view parametersJson) {
    // Parsed so that the parameters sit in the journal line as JSON instead of as quoted text.
    Journal::Current().Record(kSource, "event", {{"name", name}, {"parameters", Json::Parse(parametersJson)}});
}
