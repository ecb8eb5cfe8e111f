#pragma once

#include <functional>
#include <optional>
#include <string>

struct InitializationOptions {
    std::string environmentName;
};

/// Stand-in for the core that online services are started through; journalled under "OnlineServices".
class OnlineServices {
public:
    /// Answers on a later frame, with the reason when the start failed.
    static void InitializeAsync(const InitializationOptions& options,
                                std::function<void(const std::optional<std::string>& failure)> onFinished);
};
