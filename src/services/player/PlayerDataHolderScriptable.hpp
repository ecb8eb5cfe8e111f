#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"
#include "services/player/PlayerData_Ad.hpp"
#include "services/player/PlayerData_Geo.hpp"
#include "services/player/PlayerData_LevelProgress.hpp"
#include "services/player/PlayerData_Purchase.hpp"
#include "services/player/PlayerData_TimeTracker.hpp"
#include "services/player/PlayerLevelResult.hpp"

class SaveStringScriptable;

/// The player's persistent record. Nothing of it is cached: every read goes to the store.
class PlayerDataHolderScriptable : public Asset {
public:
    Ref<SaveStringScriptable> saveStringPlayerUid;

    PlayerData_LevelProgress LevelProgressData;
    PlayerData_Purchase PurchaseData;
    PlayerData_TimeTracker TimeTracker;
    PlayerData_Ad AdData;
    PlayerData_Geo GeoData;

    // These belong to the current run only.
    static inline RunState<int> MainSceneOpenCount;
    int SessionWinStreak = 0;
    int SessionLevelPlayedCount = 0;
    std::optional<PlayerLevelResult> LastLevelResult;

    Event<const PlayerLevelResult&> OnUpdateLevelResult;

    /// The most recent results, oldest first.
    PlayerLevelResults AllLevelResults();
    void SetAllLevelResults(const PlayerLevelResults& results);
    void UpdateLevelResult(PlayerLevelResult result);

    /// Counts one attempt.
    void OnStartLevel(int levelNum) { LevelProgressData.AddAttempt(levelNum); }
    /// Begins the run's bookkeeping: the country lookup, the play time and the online clock.
    void OnGameStart();

    /// The id that players and the backend see, made on first use.
    std::string GetPlayerUid();
    std::string GetShowVersionString();

    void DebugUid();
    void DebugLastAttempt() const;
    void DebugPurchases() const;
};
