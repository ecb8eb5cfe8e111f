/*
 * Keeps the player's id and level results in saved storage, beside counters that last for the
 * session. UpdateLevelResult is the main path: it updates the session values, adds the result to
 * the saved history and then tells the listeners. GetPlayerUid makes the id when it is first asked
 * for and returns the saved one afterwards.
 */
#include "services/player/PlayerDataHolderScriptable.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Application.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/saved/SavedValues.hpp"

namespace {

constexpr const char* kAllLevelResultsSaveKey = "PlayerDataAllLevelResults";
constexpr std::size_t kMostResultsKept = 150;
constexpr int kUidLength = 9;
/// Without the letters and digits that are mistaken for each other.
constexpr std::string_view kUidAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz123456789";

std::string GetRandomString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += Random::Pick(kUidAlphabet);
    }
    return text;
}

}  // namespace

PlayerLevelResults PlayerDataHolderScriptable::AllLevelResults() {
    // The first read writes an empty history, so the load below finds a record under the key.
    if (!PrefJson::Exists(kAllLevelResultsSaveKey)) {
        SetAllLevelResults({});
    }
    return PrefJson::Load<PlayerLevelResults>(kAllLevelResultsSaveKey);
}

void PlayerDataHolderScriptable::SetAllLevelResults(const PlayerLevelResults& results) {
    PrefJson::Save(results, kAllLevelResultsSaveKey);
}

void PlayerDataHolderScriptable::UpdateLevelResult(PlayerLevelResult result) {
    // Three wins in a row give 3; a loss then sets the streak to 0, and the next win makes it 1.
    SessionWinStreak = result.isWin ? SessionWinStreak + 1 : 0;
    LastLevelResult = result;
    ++SessionLevelPlayedCount;

    PlayerLevelResults history = AllLevelResults();
    history.results.push_back(result);
    // One result is added per call, so removing one is enough to hold the limit: a full history of
    // 150 grows to 151, loses its oldest entry and is 150 again.
    if (history.results.size() > kMostResultsKept) {
        history.results.erase(history.results.begin());
    }
    SetAllLevelResults(history);
    // Raised last, so that listeners already see the new streak, the last result and the saved
    // history.
    OnUpdateLevelResult.Raise(result);
}

void PlayerDataHolderScriptable::OnGameStart() {
    // Called to start the lookup; the code it returns is not needed here.
    GeoData.GetCountryCode();
    TimeTracker.StartTracking();
    TimeTracker.RefreshOnlineTime();
}

std::string PlayerDataHolderScriptable::GetPlayerUid() {
    if (!saveStringPlayerUid->HasKey()) {
        saveStringPlayerUid->SetStringValue(GetRandomString(kUidLength));
        // A new id is flushed without waiting for a later save, since losing it would give the
        // player a different id next time.
        SaveStore().FlushAtFrameEnd();
    }
    return saveStringPlayerUid->stringValue();
}

std::string PlayerDataHolderScriptable::GetShowVersionString() {
    // Version 1.4.0 and id aB3dE5gH7 give "v.1.4.0_uid.aB3dE5gH7". Calling this may create the id.
    return "v." + Application::Version() + "_uid." + GetPlayerUid();
}

void PlayerDataHolderScriptable::DebugUid() {
    Log::Info("uid.{}", GetPlayerUid());
}

void PlayerDataHolderScriptable::DebugLastAttempt() const {
    const auto attempts = LevelProgressData.Attempts().AttemptList;
    // The check comes first because back() must not be called on an empty list.
    if (attempts.empty()) {
        Log::Error("ERROR: LevelAttempts is Empty ");
    } else {
        Log::Error("LevelAttempt lv.{} attempt.{}", attempts.back().levelNum, attempts.back().attempts);
    }
}

void PlayerDataHolderScriptable::DebugPurchases() const {
    Log::Error("DebugPurchases count.{} spent.{}", PurchaseData.GetValue_purchaseCount(),
               PurchaseData.GetValue_TotalSpent());
}
