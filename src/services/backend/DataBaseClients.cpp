/*
 * Sends the game's reports to the backend as JSON. Each Send method signs its data with the
 * player's id and the game's version, fills in what the game itself knows, and starts a routine
 * that posts the text. Four of the clients share Post, which only logs the outcome. The
 * leaderboard has its own Submit, because its reply carries a ranking that must be checked and
 * handed to the caller.
 */
#include "services/backend/DataBaseClients.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/HttpCall.hpp"
#include "services/ServiceSettings.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/profile/ProfileScriptable.hpp"

namespace {

constexpr int kFirstTesterNumber = 100;
constexpr int kLastTesterNumber = 899;
constexpr int kTesterAvatarCount = 5;
/// A report's reply is only logged.
constexpr std::size_t kMostReportReplyBytes = 64 * 1024;

/// A reply without `entries` is no ranking. Read as an empty one, it would wipe the player's weekly score.
std::optional<DataBaseResponseLeaderBoardWeekly> ReadRanking(std::string_view text) {
    const auto reply = Json::TryParse(text);
    if (!reply || !(*reply)["entries"].IsArray()) {
        return std::nullopt;
    }
    try {
        // Entries can be an array and still hold unfit values. Such a reply counts as no ranking,
        // just like one that is not JSON.
        return FromJson<DataBaseResponseLeaderBoardWeekly>(*reply);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

DataBaseClient::DataBaseClient(std::string_view name, std::string_view path)
    : serverUrl(ServiceSettings::BackendUrl(path)), name_(name) {}

// Overwrites the id and version that the caller may have set. The country code is filled in only
// for request types that have such a field; for the others that branch is not compiled.
template <class Request>
void DataBaseClient::Sign(Request& request) const {
    request.uid = playerDataSo->GetPlayerUid();
    request.gameVersion = DataBaseMaster::GetAppVersion();
    if constexpr (requires { request.countryCode; }) {
        request.countryCode = playerDataSo->GeoData.CountryCode();
    }
}

// The text is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait. The client itself is used after the wait too, so it must
// still exist then.
Routine DataBaseClient::Post(std::string json) const {
    const float timeoutSeconds = ServiceSettings::RequestTimeoutSeconds();
    HttpRequest request = HttpRequest::PostJson(serverUrl, json, timeoutSeconds);
    request.maxBodyBytes = kMostReportReplyBytes;
    const HttpResponse response = co_await HttpCall(request);
    if (response.Succeeded()) {
        LogSuccess(response.body, json);
    } else {
        Log::Error("DataBase {} send failed: {} {} {}", name_, response.error, WithoutQuery(serverUrl), json);
    }
}

void DataBaseClient::LogSuccess(std::string_view reply, std::string_view json) const {
    Log::Info("DataBase {} sent success: {} data.{}", name_, reply, json);
}

void GlobalEventApi::SentToEndpoint(DataBaseRequestGlobalEvent data) {
    Sign(data);
    StartRoutine(Post(ToJsonText(data)));
}

void LevelResultApi::SendToEndpoint(DataBaseRequestLevelResult data) {
    Sign(data);
    StartRoutine(Post(ToJsonText(data)));
}

// The two ad counts come from the player's data at the moment of sending and replace whatever the
// caller put there.
void PlayerApi::SendToEndpoint(DataBaseRequestPlayerProgress data) {
    Sign(data);
    data.rewardedCount = playerDataSo->AdData.AdRewardedCount.Value();
    data.interstitialCount = playerDataSo->AdData.AdInterstitialCount.Value();
    StartRoutine(Post(ToJsonText(data)));
}

void PurchaseApi::SendEndpoint(DataBaseRequestPurchase data) {
    Sign(data);
    data.level = playMatch3Holder->GetLevelNum();
    StartRoutine(Post(ToJsonText(data)));
}

// The name and avatar are taken from the profile, not from the caller. Either callback may be
// empty.
void LeaderBoardWeeklyApi::SendToEndpoint(DataBaseRequestLeaderBoardWeekly data, SuccessCallback onSuccess,
                                          FailureCallback onFailure) {
    Sign(data);
    data.displayName = profileSo->ProfileName();
    data.avatarIndex = profileSo->PlayerAvatarIndex();
    StartRoutine(Submit(ToJsonText(data), std::move(onSuccess), std::move(onFailure)));
}

void LeaderBoardWeeklyApi::FakeSendToEndpoint(DataBaseRequestLeaderBoardWeekly data) {
    Sign(data);
    // Must come after Sign, which writes the real player's id; in the other order the test entry
    // would be sent under that id.
    data.uid = "test_" + Strings::Replace(Random::Guid(), "-", "");
    data.displayName = fmt::format("Tester_{}", Random::Range(kFirstTesterNumber, kLastTesterNumber + 1));
    data.avatarIndex = Random::Range(0, kTesterAvatarCount);
    StartRoutine(Submit(ToJsonText(data), {}, {}));
}

// Ends in one of two ways: onSuccess with the ranking, or onFailure with a text that says why. A
// failed request, an oversized reply and an unreadable one all lead to the second.
Routine LeaderBoardWeeklyApi::Submit(std::string json, SuccessCallback onSuccess, FailureCallback onFailure) const {
    HttpRequest request = HttpRequest::PostJson(serverUrl, json, timeoutSeconds);
    request.maxBodyBytes = maxReplyBytes;
    const HttpResponse response = co_await HttpCall(request);
    std::string failure;
    if (!response.Succeeded()) {
        failure = fmt::format("Leaderboard submit failed: {} ({})", response.error, response.status);
        Log::Error("DataBase {} send failed {} {} {}", name_, failure, WithoutQuery(serverUrl), json);
    } else if (response.body.size() > maxReplyBytes) {
        // Whatever carried it let through more than was asked for.
        failure = fmt::format("Leaderboard submit failed: a reply of {} bytes is over the bound of {}",
                              response.body.size(), maxReplyBytes);
        Log::Error("DataBase {} {}", name_, failure);
    } else if (const auto ranking = ReadRanking(response.body)) {
        LogSuccess(response.body, json);
        if (onSuccess) {
            onSuccess(*ranking);
        }
        // Leaves before the failure call below, which the other branches share.
        co_return;
    } else {
        failure = "Leaderboard submit response was empty or invalid.";
        Log::Error("DataBase {} {} {}", name_, failure, response.body);
    }
    if (onFailure) {
        onFailure(failure);
    }
}
