/*
 * Builds the board for a level, then listens for its win or loss and turns either into a game
 * state and an analytics report. The level index and the booster count gathered along the way feed
 * those reports.
 */
#include "match3/engine/flow/LevelRunner.hpp"

#include "framework/screens/GameStateManager.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "platform/core/Failures.hpp"
#include "platform/vendors/Metrix.hpp"
#include "services/ServiceSettings.hpp"
#include "services/player/UserId.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

using namespace DrelkAssets::Analytics;
using namespace DrelkAssets::GameManagement;

void LevelRunner::GenerateAndRun(ScriptableLevelData& level) {
    loadedLevel = level;
    match3Runner->GenerateAndRun(level);
    match3Runner->Lose.Add(*this, &LevelRunner::OnLose);
    match3Runner->Win.Add(*this, &LevelRunner::OnWin);
    BoosterBase::Used_Static.Add(*this, [this] { ++usedBoosterCount; });
    // The index is kept from the start, so the end report names the level that was played even if
    // the saved index has moved on by then.
    loadedLevelIndex = PlayMatch3HolderScriptable::Instance().GetLevelIndex();
    TrackLevelProgression(ProgressionStatus::Start);
}

void LevelRunner::OnWin() {
    TrackLevelProgression(ProgressionStatus::Complete);
    GameStateManager::Instance->SetGameState(GameStateEnum::win);
    heart->RestoreHeart();
}

void LevelRunner::OnLose() {
    TrackLevelProgression(ProgressionStatus::Fail);
    GameStateManager::Instance->SetGameState(GameStateEnum::lose);
}

/// A report that fails must not cost the player the level's start or its result.
void LevelRunner::TrackLevelProgression(ProgressionStatus status) const {
    const auto where = [this] { return Describe(); };
    // The two guards are separate so that a failed progression report does not hold back the
    // milestone.
    Failures::Guard([&] { SendProgression(status); }, where);
    if (status == ProgressionStatus::Start) {
        Failures::Guard([&] { SendMilestone(); }, where);
    }
}

void LevelRunner::SendProgression(ProgressionStatus status) const {
    // Reports count levels from 1, so index 0 is sent as level 1.
    const std::string level = std::to_string(loadedLevelIndex + 1);
    CustomFields fields;
    if (status == ProgressionStatus::Start) {
        fields = {{"UserId", UserId::Value()}};
        AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(status, level, fields);
        AnalyticsManager::TryTrackProgressionEvent_Firebase(status, level, fields);
        AnalyticsManager::TryTrackProgressionEvent_Tenjin(status, level);
    } else {
        // Bought moves are not in the limit, so this can be negative.
        const int score = loadedLevel->levelData.limit - match3Runner->UsedLimit();
        // With a limit of 20, 14 used moves give a score of 6 and 23 give -3.
        fields = {{"Score", score}, {"UsedBoosters", usedBoosterCount}, {"UserId", UserId::Value()}};
        AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(
            status, level, fmt::format("Used_{}", usedBoosterCount), score, fields);
    }
    // AppMetrica gets the start and the end alike, with whichever fields were filled above;
    // Firebase and Tenjin hear only of the start.
    AnalyticsManager::TryTrackProgressionEvent_AppMetrica(status, level, fields);
}

void LevelRunner::SendMilestone() const {
    constexpr std::array kMilestoneLevels{3, 5, 10};
    // The list holds level numbers, so index 2 sends the event for level 3 and index 3 sends
    // nothing. No earlier send is remembered here, so starting level 3 again sends it again.
    if (const int levelNum = loadedLevelIndex + 1; Lists::Contains(kMilestoneLevels, levelNum)) {
        Metrix::NewEvent(ServiceSettings::MetrixLevelEvent(levelNum));
    }
}
