/*
 * Journals design, progression and resource events, and serves remote configs read from a file.
 * Initialize queues the first read and listens for pause changes, so that each resume queues
 * another. A read that finds a different JSON object replaces the session's configs and raises the
 * update event; the getters look at that same session. Events are recorded whether or not
 * Initialize has run.
 */
#include "platform/vendors/GameAnalytics.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"
#include "platform/scene/Application.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/GuardedFile.hpp"
#include "platform/storage/JsonRecord.hpp"
#include "platform/vendors/StandIn.hpp"

namespace {

constexpr const char* kSource = "GameAnalytics";

struct Session final : Referent {
    bool isInitialized = false;
    /// An object once the configs are ready, and null until then.
    Json remoteConfigs;
    Event<> RemoteConfigsUpdated;
};

Session& CurrentSession() {
    return Services::Get<Session>();
}

void FetchRemoteConfigs() {
    std::optional<std::string> text;
    try {
        text = ReadGuardedFile(DataFolder::Current().Path() / GameAnalytics::kRemoteConfigFile,
                               GameAnalytics::kLongestRemoteConfigFile, FileLinks::Refuse);
    } catch (const StorageError& error) {
        Log::Error("{}, and the remote configs are ignored", error.what());
        return;
    }
    // When the read gives no text, an empty object takes its place, so the configs still become
    // ready. Text that does not parse becomes null and is turned away by the object test below.
    const Json configs = Json::TryParse(text.value_or("{}")).value_or(Json());
    Session& session = CurrentSession();
    if (!configs.IsObject()) {
        Log::Error("{} does not hold a JSON object and is ignored", GameAnalytics::kRemoteConfigFile);
    } else if (configs != session.remoteConfigs) {
        // Stored before the event is raised, so handlers that call the getters see the new
        // configs. The first object differs from the initial null even when it is empty, so it
        // raises the event too; reading the same contents again does not.
        session.remoteConfigs = configs;
        session.RemoteConfigsUpdated.Raise();
    }
}

}  // namespace

void GameAnalytics::Initialize() {
    Session& session = CurrentSession();
    // The flag is set in the same step that tests it, so a second call adds no journal line, read
    // or pause handler.
    if (std::exchange(session.isInitialized, true)) {
        return;
    }
    Journal::Current().Record(kSource, "initialize");
    // As the read waits for a later frame, a handler added right after Initialize still hears of
    // the first configs.
    StandIn::AnswerLater(FetchRemoteConfigs);
    Application::PauseChanged.Add(session, [](bool isPaused) {
        if (!isPaused) {
            StandIn::AnswerLater(FetchRemoteConfigs);
        }
    });
}

bool GameAnalytics::IsInitialized() {
    return CurrentSession().isInitialized;
}

void GameAnalytics::NewDesignEvent(std::string_view name) {
    Journal::Current().Record(kSource, "design", {{"name", name}});
}

void GameAnalytics::NewProgressionEvent(const GAProgression& progression) {
    Journal::Current().Record(kSource, "progression",
                              {{"status", ToJson(progression.status)},
                               {"parts", ToJson(progression.parts)},
                               {"score", ToJson(progression.score)},
                               {"fields", Json::Object(progression.customFields)},
                               {"mergeFields", progression.mergeFields}});
}

void GameAnalytics::NewResourceEvent(GAResourceFlowType flowType, std::string_view currency, float amount,
                                     std::string_view itemType, std::string_view itemId) {
    Journal::Current().Record(kSource, "resource",
                              {{"flow", ToJson(flowType)},
                               {"currency", currency},
                               {"amount", amount},
                               {"itemType", itemType},
                               {"itemId", itemId}});
}

bool GameAnalytics::IsRemoteConfigsReady() {
    return CurrentSession().remoteConfigs.IsObject();
}

std::string GameAnalytics::GetRemoteConfigsContentAsString() {
    // Until configs are ready the stored value is null, so callers get the text of an empty object
    // to parse instead.
    return IsRemoteConfigsReady() ? CurrentSession().remoteConfigs.ToString() : "{}";
}

std::string GameAnalytics::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) {
    const Json& value = CurrentSession().remoteConfigs[key];
    // An explicit null in the file gives the default as well.
    if (value.IsNull()) {
        return std::string(defaultValue);
    }
    // Text is returned without its JSON quotes and anything else as JSON, so a record written as
    // an object and one written as its text both reach the caller as JSON text.
    return value.IsString() ? value.AsString() : value.ToString();
}

Event<>& GameAnalytics::OnRemoteConfigsUpdatedEvent() {
    return CurrentSession().RemoteConfigsUpdated;
}
