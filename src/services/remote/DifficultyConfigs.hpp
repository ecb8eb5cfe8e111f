#pragma once

#include "platform/storage/JsonRecord.hpp"

#include <array>
#include <string>
#include <vector>

/// A tuning value at difficulty 0 and at difficulty 1. An end that remote data leaves out keeps its default.
template <class T>
using DifficultyPair = std::array<T, 2>;

/// How the refill chooses colours, from the easiest difficulty to the hardest.
struct PlayerDifficultyGenerationConfig {
    DifficultyPair<float> leniencyOffsetAndMaximumIncreaseOnDrought{0.3f, 0.13f};
    DifficultyPair<float> leniencyOffsetAndMaximumDecreaseOnSpawn{0.04f, 0.07f};
    DifficultyPair<float> leniencyOffsetAndMaximumDecreaseOnPowerup{0.1f, 0.17f};
    DifficultyPair<float> maximumLeniency{0.84f, 0.62f};
    DifficultyPair<float> leniencyOffset{0.11f, 0.04f};
    DifficultyPair<float> targetCompletionRatioToLeniencyAt1{0, 0};
    DifficultyPair<float> recencyInfluence{0.5f, 0.2f};
    DifficultyPair<float> bestColorWeight{5, 3.75f};
    DifficultyPair<float> pityColorWeight{1, 1.6f};
    DifficultyPair<int> colorFactorValueIncreaseOnDrought{0, 0};
    DifficultyPair<int> colorFactorValueDecreaseOnSpawn{0, 0};
    DifficultyPair<int> colorFactorValueDecreaseOnPowerup{0, 0};
    DifficultyPair<int> squareMatchValue{10, 10};
    DifficultyPair<int> horizontalLengthValue{20, 20};
    DifficultyPair<int> verticalLengthValue{15, 15};
    DifficultyPair<int> matchIfSwapValue{75, 75};

    JSON_RECORD(leniencyOffsetAndMaximumIncreaseOnDrought, leniencyOffsetAndMaximumDecreaseOnSpawn,
                leniencyOffsetAndMaximumDecreaseOnPowerup, maximumLeniency, leniencyOffset,
                targetCompletionRatioToLeniencyAt1, recencyInfluence, bestColorWeight, pityColorWeight,
                colorFactorValueIncreaseOnDrought, colorFactorValueDecreaseOnSpawn, colorFactorValueDecreaseOnPowerup,
                squareMatchValue, horizontalLengthValue, verticalLengthValue, matchIfSwapValue)
};

/// The same factors, with a gentler hard end.
struct Match3FactorConfig : PlayerDifficultyGenerationConfig {
    Match3FactorConfig();
};

/// How recent results add up to a score, and how that score changes a level's moves.
struct PlayerDifficultyScoreConfig {
    /// The losses to expect at each level; the list repeats.
    std::vector<int> ignoreLoseAttempts{1, 1, 1, 4, 1, 2, 1, 3, 1, 4, 1, 5, 1, 2, 1, 1, 5, 1, 3, 1};
    float point_cleanWin = 1;
    float point_paidWin = 0;
    float point_lose = -1;
    float pointFactor_normal = 1;
    float pointFactor_hard = 1.5f;
    float pointFactor_superHard = 2;
    int changeMoveUpTwo = -5;
    int changeMoveUpOne = -3;
    int changeMoveMiddle = 0;
    int changeMoveDownOne = 5;
    int changeMoveDownTwo = 10;
    int scoreUpTwo = 6;
    int scoreUpOne = 2;
    int scoreDownOne = -2;
    int scoreDownTwo = -6;
    int emergencyMoveFactor = 1;
    float recentResultDecay = 0.85f;

    /// The share of a level's losses that lies beyond the expected number, from 0 to 1.
    float GetOverThresholdEffectFactor(int levelNum, int loseCount) const;

    JSON_RECORD(ignoreLoseAttempts, point_cleanWin, point_paidWin, point_lose, pointFactor_normal, pointFactor_hard,
                pointFactor_superHard, changeMoveUpTwo, changeMoveUpOne, changeMoveMiddle, changeMoveDownOne,
                changeMoveDownTwo, scoreUpTwo, scoreUpOne, scoreDownOne, scoreDownTwo, emergencyMoveFactor,
                recentResultDecay)
};

/// The adaptive difficulty's tuning from one level on.
struct PlayerDifficultyStageConfig {
    int startLevel = 1;
    PlayerDifficultyGenerationConfig generation;
    PlayerDifficultyScoreConfig difficulty;

    JSON_RECORD(startLevel, generation, difficulty)
};

struct LevelConfig_LevelData {
    int level = 0;
    int move = 0;

    JSON_RECORD(level, move)
};

struct LevelConfig_DifficultyShift {
    int level = 0;
    float shift = 0;

    JSON_RECORD(level, shift)
};

/// Corrections to single levels: their move limits, and how much harder their refill is.
struct LevelConfig {
    std::string version;
    std::vector<LevelConfig_LevelData> levelDatas;
    float hardLevelDifficultyShift = 0.1f;
    float superHardLevelDifficultyShift = 0.2f;
    std::vector<LevelConfig_DifficultyShift> levelDifficultyShifts;

    JSON_RECORD(version, levelDatas, hardLevelDifficultyShift, superHardLevelDifficultyShift, levelDifficultyShifts)
};
