#pragma once

#include "liveops/common/LiveOpsParticipant.hpp"
#include "liveops/ranks/LiveOpsRankRewardData.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"
#include "services/backend/DataBaseRecords.hpp"

class PlayMatch3HolderScriptable;
class PrefInt;
class ProfileScriptable;
struct PlayerLevelResult;

/// The weekly leaderboard: a point for each level won, ranked by the backend. The player stays in a week that the
/// backend has left until its result has been claimed.
class LeaderBoardWeeklyScriptable : public Asset {
public:
    using Response = DataBaseResponseLeaderBoardWeekly;

    /// The most rows that the ranking lists; the rows of a reply beyond them are dropped. A row without a place from 1
    /// on is kept, and shown without one.
    static constexpr std::size_t kMostRows = 100;
    /// A name is clipped to as many characters as a player may give as their own, which is what a row has room for.
    static constexpr std::size_t kMostNameCharacters = 16;

    std::string saveKey = "LeaderBoardWeeklySo";
    std::vector<LiveOpsRankRewardData> rankRewards;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<ProfileScriptable> profileSo;
    int showLevel = 7;
    int unlockLevel = 15;

    // The rows of the last reply, and the player's own. A row's `index` is its rank.
    std::vector<LiveOpsParticipant> ParticipantDatas;
    LiveOpsParticipant SoloPlayerData = std::make_shared<LiveOpsParticipantData>();
    Event<> OnResetWeekEvent;

    PrefInt& ScorePrefInt() const;
    /// The reply saved last, read from the store once each time it has changed there.
    const Response& LastResponse() const;

    bool IsShowLevel() const;
    bool IsUnlockedLevel() const;
    bool IsWeekFinished_DataBase() const;
    bool IsWeekFinished_Time() const;
    bool IsWeekFinished() const { return IsWeekFinished_DataBase() || IsWeekFinished_Time(); }
    bool CanShowHud() const;
    const LiveOpsRankRewardData* TryGetRankReward(int rankNum) const;

    void OnPlayerResult(const PlayerLevelResult& result);
    /// Sends the score, and applies the ranking that comes back.
    void CallApi();
    /// The same, unless the last reply is still fresh.
    void OnRefreshCallApi();
    /// Keeps of the reply no more than the ranking can show.
    void ApplyApiResponse(Response reply);
    /// Leaves the finished week, once its result has been claimed.
    void OnFinish();

private:
    std::string LastResponseKey() const { return saveKey + "_LastResponse"; }
    void OnApiSuccess(const std::string& askedWeekId, const Response& reply);
    static void OnApiFailed(const std::string& text);
    void BuildRows(const Response& reply);
    void ResetToActiveWeek(Response reply);
    void SaveResponse(const Response& reply);

    DateTime _lastCallApiTime;
    /// The saved reply as it was read, and the text it was read from.
    mutable std::optional<Response> _lastResponse;
    mutable std::string _lastResponseText;
};
