/*
 * Activates AppMetrica with the key from the settings and then asks it for the device id hash,
 * which arrives through a callback.
 */
#include "services/analytics/AppMetricaManager.hpp"

#include "framework/logging/TypedLogger.hpp"
#include "platform/vendors/AppMetrica.hpp"
#include "services/ServiceSettings.hpp"

using Zyr::Core::TypedLogger;

void AppMetricaManager::Initialize() {
    AppMetrica::Activate({.apiKey = ServiceSettings::AppMetricaKey(), .revenueAutoTrackingEnabled = false});
    RequestDeviceIdHash();
}

void AppMetricaManager::RequestDeviceIdHash() {
    AppMetrica::RequestStartupParams(OnStartupParams, "appmetrica_device_id_hash");
}

void AppMetricaManager::OnStartupParams(const StartupParamsResult& result,
                                        const std::optional<std::string>& errorReason) {
    // An answer without a hash counts as a failure even if no reason came with it. The value kept
    // so far then stays as it was.
    if (errorReason || !result.deviceIdHash) {
        TypedLogger::LogError<AppMetricaManager>("Failed to get device ID hash, reason: " + errorReason.value_or(""));
        return;
    }
    *deviceIdHash_ = *result.deviceIdHash;
}
