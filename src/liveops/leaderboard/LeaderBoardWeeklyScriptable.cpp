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

/// Cuts a text after its first `count` characters. The text is whole UTF-8, as JSON gives it: a character begins at
/// every byte that does not continue one.
bool ClipCharacters(std::string& text, std::size_t count) {
    const auto isLead = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isLead(text[at]) && characters++ == count) {
            text.resize(at);
            return true;
        }
    }
    return false;
}

/// Keeps the rows that the list can show, with names as long as a row has room for. Rows without a place from 1 on
/// stay: the list shows them without one, and they still tell a finished week from an empty one. Says whether anything
/// was cut.
bool Bound(LeaderBoardWeeklyScriptable::Response& reply) {
    using Board = LeaderBoardWeeklyScriptable;
    const std::size_t received = reply.entries.size();
    if (received > Board::kMostRows) {
        reply.entries.resize(Board::kMostRows);
    }
    int clippedNames = 0;
    for (DataBaseEntryLeaderBoardWeekly& entry : reply.entries) {
        clippedNames += ClipCharacters(entry.displayName, Board::kMostNameCharacters) ? 1 : 0;
    }
    if (reply.entries.size() == received && clippedNames == 0) {
        return false;
    }
    Log::Warning("Leaderboard: kept {} of {} rows, and clipped {} names to {} characters", reply.entries.size(),
                 received, clippedNames, Board::kMostNameCharacters);
    return true;
}

}  // namespace

PrefInt& LeaderBoardWeeklyScriptable::ScorePrefInt() const {
    return PrefInt::Get(saveKey + "_Score");
}

const LeaderBoardWeeklyScriptable::Response& LeaderBoardWeeklyScriptable::LastResponse() const {
    const StoreEntries& entries = SaveStore().Entries();
    const auto entry = entries.find(LastResponseKey());
    const std::string* text = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    const std::string_view saved = text ? std::string_view(*text) : std::string_view();
    if (!_lastResponse || saved != _lastResponseText) {
        _lastResponse = PrefJson::Load<Response>(LastResponseKey());
        _lastResponseText = saved;
        // Saved whole before replies were bounded: kept as it is now shown, so that no later launch reads it whole.
        if (Bound(*_lastResponse)) {
            PrefJson::Save(*_lastResponse, LastResponseKey());
            _lastResponseText = SaveStore().GetString(LastResponseKey());
        }
    }
    return *_lastResponse;
}

void LeaderBoardWeeklyScriptable::SaveResponse(const Response& reply) {
    PrefJson::Save(reply, LastResponseKey());
    _lastResponse = reply;
    _lastResponseText = SaveStore().GetString(LastResponseKey());
}

bool LeaderBoardWeeklyScriptable::IsShowLevel() const {
    return playMatch3Holder->GetLevelNum() >= showLevel;
}

bool LeaderBoardWeeklyScriptable::IsUnlockedLevel() const {
    return playMatch3Holder->GetLevelNum() >= unlockLevel;
}

bool LeaderBoardWeeklyScriptable::IsWeekFinished_DataBase() const {
    const Response& saved = LastResponse();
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

void LeaderBoardWeeklyScriptable::ApplyApiResponse(Response reply) {
    Bound(reply);
    const bool hasWeekMovedOn = reply.activeWeekId != LastResponse().currentWeekId;
    const bool hasNothingToClaim =
        (reply.entries.empty() && !reply.activeWeekId.empty()) || ScorePrefInt().Value() == 0;
    if (hasWeekMovedOn && hasNothingToClaim) {
        ResetToActiveWeek(reply);
    } else {
        SaveResponse(reply);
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
    SaveResponse(reply);
    ParticipantDatas.clear();
    OnResetWeekEvent.Raise();
}

void LeaderBoardWeeklyScriptable::OnFinish() {
    ResetToActiveWeek(LastResponse());
    CallApi();
}
