#pragma once

#include "platform/core/RunState.hpp"

#include <optional>
#include <string>

struct StartupParamsResult;

/// Activates AppMetrica before the first scene, and keeps the device id hash that it answers with.
class AppMetricaManager {
public:
    static void Initialize();
    static void RequestDeviceIdHash();
    /// Empty until it has arrived.
    static const std::string& DeviceIdHash() { return *deviceIdHash_; }

private:
    static void OnStartupParams(const StartupParamsResult& result, const std::optional<std::string>& errorReason);

    static inline RunState<std::string> deviceIdHash_;
};
