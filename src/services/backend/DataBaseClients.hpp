#pragma once

#include "platform/scene/Component.hpp"
#include "services/backend/DataBaseRecords.hpp"

class PlayerDataHolderScriptable;
class PlayMatch3HolderScriptable;
class ProfileScriptable;

/// The client of one endpoint of the backend. A report is one POST, with no retry and no queue; how it went is logged.
class DataBaseClient : public Component {
public:
    std::string serverUrl;
    Ref<PlayerDataHolderScriptable> playerDataSo;

protected:
    DataBaseClient(std::string_view name, std::string_view path);

    /// Fills in who is reporting, in the fields that this kind of request has.
    template <class Request>
    void Sign(Request& request) const;
    Routine Post(std::string json) const;
    void LogSuccess(std::string_view reply, std::string_view json) const;

    std::string_view name_;
};

/// Free-form reports of what the player does in live events and with adverts.
class GlobalEventApi : public DataBaseClient {
public:
    static constexpr const char* kPath = "/global-events";

    GlobalEventApi() : DataBaseClient("GlobalEventApi", kPath) {}
    void SentToEndpoint(DataBaseRequestGlobalEvent data);
};

class LevelResultApi : public DataBaseClient {
public:
    static constexpr const char* kPath = "/v2/level/result";

    LevelResultApi() : DataBaseClient("LevelResultApi", kPath) {}
    void SendToEndpoint(DataBaseRequestLevelResult data);
};

class PlayerApi : public DataBaseClient {
public:
    static constexpr const char* kPath = "/player/update-level";

    PlayerApi() : DataBaseClient("PlayerApi", kPath) {}
    void SendToEndpoint(DataBaseRequestPlayerProgress data);
};

class PurchaseApi : public DataBaseClient {
public:
    static constexpr const char* kPath = "/purchase";

    Ref<PlayMatch3HolderScriptable> playMatch3Holder;

    PurchaseApi() : DataBaseClient("PurchaseApi", kPath) {}
    void SendEndpoint(DataBaseRequestPurchase data);
};

/// Submits the week's score; the only client whose reply is read.
class LeaderBoardWeeklyApi : public DataBaseClient {
public:
    using SuccessCallback = std::function<void(const DataBaseResponseLeaderBoardWeekly&)>;
    using FailureCallback = std::function<void(const std::string&)>;

    static constexpr const char* kPath = "/leaderboard-weekly-v1";

    Ref<ProfileScriptable> profileSo;
    float timeoutSeconds = 15;
    /// A ranking longer than this is refused: the list shows a hundred rows, which take some tens of kilobytes.
    std::size_t maxReplyBytes = 1024 * 1024;

    LeaderBoardWeeklyApi() : DataBaseClient("LeaderBoardWeeklyApi", kPath) {}
    /// Exactly one of the callbacks runs, on a later frame and perhaps in a later scene. Either may be empty.
    void SendToEndpoint(DataBaseRequestLeaderBoardWeekly data, SuccessCallback onSuccess, FailureCallback onFailure);
    /// Submits the score under a made-up player, to fill a test board.
    void FakeSendToEndpoint(DataBaseRequestLeaderBoardWeekly data);

private:
    Routine Submit(std::string json, SuccessCallback onSuccess, FailureCallback onFailure) const;
};
