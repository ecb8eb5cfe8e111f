/*
 * Journals the requested environment, then answers through StandIn's queue.
 */
#include "platform/vendors/OnlineServices.hpp"

#include "platform/device/Journal.hpp"
#include "platform/vendors/StandIn.hpp"

void OnlineServices::InitializeAsync(const InitializationOptions& options,
                                     std::function<void(const std::optional<std::string>&)> onFinished) {
    Journal::Current().Record("OnlineServices", "initialize", {{"environment", options.environmentName}});
    std::optional<std::string> failure;
    // An empty name is the only failure here, and it is journalled like any other; otherwise the
    // callback gets an empty optional.
    if (options.environmentName.empty()) {
        failure = "Online services need an environment name";
    }
    StandIn::AnswerLater([onFinished = std::move(onFinished), failure] { onFinished(failure); });
}
