#pragma once

#include "match3/engine/data/LevelData.hpp"

#include <span>

class LevelList;
class Match3Runner;
class PlayerDataHolderScriptable;
class PlayerDifficultySettings;
class PlayMatch3HolderScriptable;
class RemoteHolder_Levels;
struct PlayerDifficultyScoreConfig;
struct PlayerDifficultyStageConfig;
struct PlayerLevelResult;

/// Adapts the game to the player's recent results, in two ways: the move limit of the next level, and how kindly the
/// refill chooses its colours. Clean wins make both harder, losses make both easier.
class PlayerCalculatorScriptable_Difficulty : public Asset {
public:
    struct DifficultyScore {
        float score = 0;
        /// From 0 for a player who struggles to 1 for one who breezes through.
        float difficultyPercentage = 0.5f;
    };

    std::string saveKey;
    Ref<LevelList> levelList;
    Ref<RemoteHolder_Levels> remoteHolderLevels;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<PlayerDifficultySettings> playerDifficultySettings;

    /// By how many moves `TrySetLevelDifficulty` last changed a level.
    int LastChangeMoveTotal = 0;

    /// Sets the current level's move limit. Calling it again does not add the change again.
    void TrySetLevelDifficulty();
    /// Sets the colour steering of a board that is about to be built.
    void ApplyMatch3RunnerFactors(Match3Runner& runner) const;

    const PlayerDifficultyStageConfig& CurrentSettings() const;
    const PlayerDifficultyScoreConfig& ScoreSettings() const;
    ScriptableLevelData& CurrentLevelData() const;

    int GetBaseMove() const;
    int TalentChangeMove() const;
    /// Extra moves for a player who is stuck on one level.
    int GetEmergencyMoves(int levelNum) const;
    int GetEmergencyAttemptThreshold(int levelNum) const;

    DifficultyScore GetDifficultyScore() const;
    /// `results` are oldest first. Ten clean wins of normal levels give 10.
    float CalculateRecentWeightedScore(std::span<const PlayerLevelResult> results) const;
    float GetResultPoint(const PlayerLevelResult& result) const;
    float GetDifficultyMultiplier(int levelNum) const;
    float GetGenerationDifficultyShift(int levelNum) const;

private:
    LevelData::DifficultyEnum GradeOf(int levelNum) const;
    /// The current level's number in its first round through the level list.
    int CurrentAbsoluteLevelNum() const;
    float LossFactor(std::span<const PlayerLevelResult> resultsSoFar) const;
};
