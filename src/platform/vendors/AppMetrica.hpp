#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct AppMetricaConfig {
    std::string apiKey;
    bool revenueAutoTrackingEnabled = true;
};

struct StartupParamsResult {
    std::optional<std::string> deviceIdHash;
};

/// Stand-in for the AppMetrica client: events become lines in the journal, under "AppMetrica".
class AppMetrica {
public:
    using StartupParamsCallback =
        std::function<void(const StartupParamsResult& result, const std::optional<std::string>& errorReason)>;

    static void Activate(const AppMetricaConfig& config);
    static bool IsActivated();
    /// Answers on a later frame.
    static void RequestStartupParams(StartupParamsCallback callback, std::string_view parameter);
    static void ReportEvent(std::string_view name);
    static void ReportEvent(std::string_view name, std::string_view parametersJson);
};
