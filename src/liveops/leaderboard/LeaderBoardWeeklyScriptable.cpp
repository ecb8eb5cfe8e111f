#include "liveops/leaderboard/LeaderBoardWeeklyScriptable.hpp"

#include "framework/prefs/PrefInt.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/backend/DataBaseClients.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/player/PlayerLevelResult.hpp"
#include "services/profile/ProfileScriptable.hpp"

namespace {

constexpr TimeSpan kRefreshInterval = TimeSpan::FromMinutes(5);
/// A board with no more entries than this is not worth showing.
constexpr std::size_t kTooFewEntries = 10;

}  // namespace

PrefInt& LeaderBoardWeeklyScriptable::ScorePrefInt() const {
    return PrefInt::Get(saveKey + "_Score");
}

LeaderBoardWeeklyScriptable::Response LeaderBoardWeeklyScriptable::LastResponse() const {
    return PrefJson::Load<Response>(LastResponseKey());
}

bool LeaderBoardWeeklyScriptable::IsShowLevel() const {
    return playMatch3Holder->GetLevelNum() >= showLevel;
}

bool LeaderBoardWeeklyScriptable::IsUnlockedLevel() const {
    return playMatch3Holder->GetLevelNum() >= unlockLevel;
}

bool LeaderBoardWeeklyScriptable::IsWeekFinished_DataBase() const {
    const Response saved = LastResponse();
    return saved.activeWeekId != saved.currentWeekId;
}

bool LeaderBoardWeeklyScriptable::IsWeekFinished_Time() const {
    return LastResponse().FinishUtc() <= DateTime::UtcNow();
}

bool LeaderBoardWeeklyScriptable::CanShowHud() const {
    const std::size_t entries = LastResponse().entries.size();
    // However few took part: without the button the player could never leave that week.
    const bool isClaimDue = entries > 0 && IsWeekFinished_DataBase();
    return IsShowLevel() && (!IsUnlockedLevel() || entries > kTooFewEntries || isClaimDue);
}

const LiveOpsRankRewardData* LeaderBoardWeeklyScriptable::TryGetRankReward(int rankNum) const {
    return LiveOpsRankRewardData::Find(rankRewards, rankNum);
}

void LeaderBoardWeeklyScriptable::OnPlayerResult(const PlayerLevelResult& result) {
    if (result.isWin) {
        ScorePrefInt().SetValue(ScorePrefInt().Value() + 1);
        SaveStore().FlushAtFrameEnd();
        CallApi();
    }
}

void LeaderBoardWeeklyScriptable::CallApi() {
    if (!DataBaseMaster::Instance) {
        return;
    }
    const std::string weekId = LastResponse().currentWeekId;
    DataBaseMaster::Instance->leaderBoardWeeklyApi->SendToEndpoint(
        {weekId, ScorePrefInt().Value()}, [this, weekId](const Response& reply) { OnApiSuccess(weekId, reply); },
        OnApiFailed);
}

void LeaderBoardWeeklyScriptable::OnRefreshCallApi() {
    if (DateTime::UtcNow() - _lastCallApiTime >= kRefreshInterval) {
        CallApi();
    }
}

void LeaderBoardWeeklyScriptable::OnApiSuccess(const std::string& askedWeekId, const Response& reply) {
    // A late reply about a week that has been left meanwhile would bring it back, to be claimed again.
    const std::string weekId = LastResponse().currentWeekId;
    if (askedWeekId != weekId && reply.currentWeekId != weekId) {
        return;
    }
    _lastCallApiTime = DateTime::UtcNow();
    ApplyApiResponse(reply);
}

void LeaderBoardWeeklyScriptable::OnApiFailed(const std::string& text) {
    Log::Error("ERROR: OnApiFailed result.{}", text);
}

void LeaderBoardWeeklyScriptable::ApplyApiResponse(const Response& reply) {
    const bool hasWeekMovedOn = reply.activeWeekId != LastResponse().currentWeekId;
    const bool hasNothingToClaim =
        (reply.entries.empty() && !reply.activeWeekId.empty()) || ScorePrefInt().Value() == 0;
    if (hasWeekMovedOn && hasNothingToClaim) {
        ResetToActiveWeek(reply);
    } else {
        PrefJson::Save(reply, LastResponseKey());
        BuildRows(reply);
    }
}

void LeaderBoardWeeklyScriptable::BuildRows(const Response& reply) {
    ParticipantDatas.clear();
    for (const DataBaseEntryLeaderBoardWeekly& entry : reply.entries) {
        ParticipantDatas.push_back(std::make_shared<LiveOpsParticipantData>(LiveOpsParticipantData{
            .index = entry.rank,
            .avatarIndex = entry.avatarIndex,
            .frameIndex = entry.frameIndex,
            .isPlayer = entry.rank == reply.playerRank,
            .name = entry.displayName,
            .score1 = entry.score,
            .score2 = entry.score,
        }));
    }
    const int score = IsWeekFinished() ? reply.playerScore : ScorePrefInt().Value();
    SoloPlayerData = std::make_shared<LiveOpsParticipantData>(LiveOpsParticipantData{
        .index = reply.playerRank,
        .avatarIndex = profileSo->PlayerAvatarIndex(),
        .frameIndex = profileSo->PlayerFrameIndex(),
        .isPlayer = true,
        .name = profileSo->ProfileName(),
        .score1 = score,
        .score2 = score,
    });
}

void LeaderBoardWeeklyScriptable::ResetToActiveWeek(Response reply) {
    reply.currentWeekId = reply.activeWeekId;
    reply.entries.clear();
    reply.playerRank = 1;
    reply.playerScore = 0;
    // First, so that one flush saves the new week and its empty score together.
    ScorePrefInt().SetValue(0);
    PrefJson::Save(reply, LastResponseKey());
    ParticipantDatas.clear();
    OnResetWeekEvent.Raise();
}

void LeaderBoardWeeklyScriptable::OnFinish() {
    ResetToActiveWeek(LastResponse());
    CallApi();
}
