#pragma once

#include "platform/core/Event.hpp"
#include "platform/storage/Json.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

struct GAProgression {
    GAProgressionStatus status = GAProgressionStatus::Undefined;
    /// One to three, from the widest to the narrowest.
    std::vector<std::string> parts;
    std::optional<int> score;
    Json::Members customFields;
    bool mergeFields = false;
};

/// Stand-in for the GameAnalytics client. Events become lines in the journal, under "GameAnalytics". The remote configs
/// are the members of remote-config.json in the data folder, each a record or the text of one; the file is read a
/// frame after Initialize, and again whenever the game returns from the background. Anything but a regular file of at
/// most `kLongestRemoteConfigFile` bytes there, a link too, is refused with an error and leaves the configs as they
/// were.
class GameAnalytics {
public:
    static constexpr std::string_view kRemoteConfigFile = "remote-config.json";
    static constexpr std::size_t kLongestRemoteConfigFile = 4 * 1024 * 1024;

    static void Initialize();
    static bool IsInitialized();

    static void NewDesignEvent(std::string_view name);
    static void NewProgressionEvent(const GAProgression& progression);
    static void NewResourceEvent(GAResourceFlowType flowType, std::string_view currency, float amount,
                                 std::string_view itemType, std::string_view itemId);

    static bool IsRemoteConfigsReady();
    static std::string GetRemoteConfigsContentAsString();
    static std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue);
    static Event<>& OnRemoteConfigsUpdatedEvent();
};
