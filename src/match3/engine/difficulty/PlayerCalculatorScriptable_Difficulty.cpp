/*
 * Adapts a level to how the player has fared, by two routes that share one score, a decayed
 * average of points for recent results. TrySetLevelDifficulty turns the score into more or fewer
 * moves and writes the limit into the shared level asset, so it has to run before that limit is
 * used. ApplyMatch3RunnerFactors turns the score into a fraction that blends pairs of tuning
 * values for the runner. With fewer than five results the score changes no moves and the fraction
 * keeps its default.
 */
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/difficulty/PlayerDifficultySettings.hpp"
#include "match3/engine/difficulty/RandomDotColorLeniencyProvider.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Log.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"

using Calculator = PlayerCalculatorScriptable_Difficulty;
using Grade = LevelData::DifficultyEnum;

#include <algorithm>

namespace {

constexpr int kFirstAdaptiveLevel = 10;
constexpr size_t kFewestResults = 5;
constexpr size_t kRecentResults = 10;
constexpr float kScoreScale = 10;
constexpr int kMostEmergencyMoves = 10;
constexpr int kMostMoves = 999;

bool IsPlayable(int moves) {
    return moves > 0 && moves <= kMostMoves;
}

template <class T>
T ByGrade(Grade grade, T normal, T hard, T superHard) {
    return grade == Grade::SuperHard ? superHard : grade == Grade::Hard ? hard : normal;
}

// Expects the thresholds in falling order from scoreUpTwo to scoreDownTwo, since the first match
// wins. The upper bounds are exclusive and the lower ones inclusive, so a score equal to
// scoreUpOne or scoreDownOne gives the middle change.
int MoveChangeFor(float score, const PlayerDifficultyScoreConfig& settings) {
    if (score > static_cast<float>(settings.scoreUpTwo)) {
        return settings.changeMoveUpTwo;
    }
    if (score > static_cast<float>(settings.scoreUpOne)) {
        return settings.changeMoveUpOne;
    }
    if (score >= static_cast<float>(settings.scoreDownOne)) {
        return settings.changeMoveMiddle;
    }
    return score >= static_cast<float>(settings.scoreDownTwo) ? settings.changeMoveDownOne : settings.changeMoveDownTwo;
}

/// Reads tuning pairs at one difficulty.
/// The refill adds these scores up over a whole level, and remote tuning may hold any number: far beyond any sensible
/// factor, but far within an int.
constexpr float kMostScoreFactor = 10'000;

struct Blend {
    float difficulty;

    float operator()(const DifficultyPair<float>& pair) const { return Math::Lerp(pair[0], pair[1], difficulty); }

    int operator()(const DifficultyPair<int>& pair) const {
        const float factor = Math::Lerp(static_cast<float>(pair[0]), static_cast<float>(pair[1]), difficulty);
        // Clamped while still a float, because a value beyond the range of int has no defined
        // conversion.
        return Math::RoundToInt(std::clamp(factor, -kMostScoreFactor, kMostScoreFactor));
    }
};

}  // namespace

const PlayerDifficultyStageConfig& Calculator::CurrentSettings() const {
    return playerDifficultySettings->GetSettings(playMatch3Holder->GetLevelNum());
}

const PlayerDifficultyScoreConfig& Calculator::ScoreSettings() const {
    return CurrentSettings().difficulty;
}

ScriptableLevelData& Calculator::CurrentLevelData() const {
    return levelList->GetLevelData(playMatch3Holder->GetLevelIndex());
}

// Counts from 1. In a loop it names the first appearance: with 3 levels before a loop of 2, level
// index 7 shows the level at position 3, so this gives 4.
int Calculator::CurrentAbsoluteLevelNum() const {
    return levelList->GetAbsoluteLevelIndex(CurrentLevelData()) + 1;
}

Grade Calculator::GradeOf(int levelNum) const {
    return levelNum > 0 ? levelList->GetLevelData(levelNum - 1).levelData.difficulty : Grade::Normal;
}

void Calculator::TrySetLevelDifficulty() {
    const int baseMove = GetBaseMove();
    LastChangeMoveTotal = TalentChangeMove();
    // Starts from GetBaseMove, not from the current limit, so repeated calls do not add up. A base
    // of 20 with a change of -3 gives 17, and a large cut stops at 1.
    CurrentLevelData().levelData.limit = std::max(baseMove + LastChangeMoveTotal, 1);
    Log::Info("LevelData baseMove.{} change.{}", baseMove, LastChangeMoveTotal);
}

int Calculator::GetBaseMove() const {
    const int levelNum = playMatch3Holder->GetLevelNum();
    const std::string key = saveKey + "_LevelMove";
    auto remembered = PrefJson::Load<LevelConfig_LevelData>(key);
    // The base is stored when a level number is first met, so retries keep it even if the authored
    // limit changes in between.
    if (remembered.level != levelNum || !IsPlayable(remembered.move)) {
        // Not the level's present limit: a looping level may still carry the change of its last round.
        remembered = {.level = levelNum, .move = CurrentLevelData().AuthoredLimit()};
        PrefJson::Save(remembered, key);
    }

    int remoteMove = 0;
    // The second lookup runs only if the first finds nothing. A value that is found but lies
    // outside 1 to 999 gives way to the remembered move and starts no further lookup.
    const bool hasRemoteMove = remoteHolderLevels->TryGetRemoteLevelMove(levelNum, remoteMove) ||
                               remoteHolderLevels->TryGetRemoteLevelMove(CurrentAbsoluteLevelNum(), remoteMove);
    return hasRemoteMove && IsPlayable(remoteMove) ? remoteMove : remembered.move;
}

int Calculator::TalentChangeMove() const {
    const int levelNum = playMatch3Holder->GetLevelNum();
    const auto results = playerDataHolder->AllLevelResults().results;
    if (levelNum < kFirstAdaptiveLevel || playerDataHolder->SessionLevelPlayedCount == 0 ||
        results.size() < kFewestResults) {
        return 0;
    }
    const int change = MoveChangeFor(CalculateRecentWeightedScore(results), ScoreSettings());
    return std::clamp(change, -kMostMoves, kMostMoves) + GetEmergencyMoves(levelNum);
}

int Calculator::GetEmergencyMoves(int levelNum) const {
    // Each attempt above the grade's threshold adds emergencyMoveFactor moves, up to 10 in all. On
    // a normal level with a factor of 2, 7 attempts give (7 - 5) * 2 = 4, and 5 or fewer give
    // none.
    const int surplus =
        playerDataHolder->LevelProgressData.GetAttempts(levelNum) - GetEmergencyAttemptThreshold(levelNum);
    return Math::Clamp(ScoreSettings().emergencyMoveFactor * std::max(surplus, 0), 0, kMostEmergencyMoves);
}

int Calculator::GetEmergencyAttemptThreshold(int levelNum) const {
    return ByGrade(GradeOf(levelNum), /*normal=*/5, /*hard=*/8, /*superHard=*/10);
}

Calculator::DifficultyScore Calculator::GetDifficultyScore() const {
    const auto results = playerDataHolder->AllLevelResults().results;
    if (results.size() < kFewestResults) {
        return {};
    }
    const float score = CalculateRecentWeightedScore(results);
    const auto easiest = static_cast<float>(ScoreSettings().scoreDownTwo);
    const auto hardest = static_cast<float>(ScoreSettings().scoreUpTwo);
    // The fraction runs from scoreDownTwo to scoreUpTwo: with bounds of -4 and 4, a score of 0
    // lies at 0.5.
    return {score, Math::InverseLerp(easiest, hardest, score)};
}

// Reads the results from the back, newest first, ten at most. With a decay of 0.5, a newest result
// of 1 point and an older one of -1, both counted in full, give 10 * (1 - 0.5) / (1 + 0.5), about
// 3.3.
float Calculator::CalculateRecentWeightedScore(std::span<const PlayerLevelResult> results) const {
    const float decay = Math::Clamp(ScoreSettings().recentResultDecay, 0.5f, 1);
    float totalPoints = 0;
    float totalWeight = 0;
    float weight = 1;
    for (size_t age = 0; age < std::min(results.size(), kRecentResults); ++age) {
        // Ends at the result being scored, so that LossFactor counts the losses up to then and not
        // later ones.
        const auto resultsSoFar = results.first(results.size() - age);
        // The loss factor scales the points but not the weight, so a loss with a factor of 0 still
        // draws the average towards 0.
        totalPoints += LossFactor(resultsSoFar) * weight * GetResultPoint(resultsSoFar.back());
        totalWeight += weight;
        weight *= decay;
    }
    return results.empty() ? 0 : kScoreScale * totalPoints / totalWeight;
}

/// How much the last of these results counts. Each level is expected to be lost a few times, and those losses do not.
float Calculator::LossFactor(std::span<const PlayerLevelResult> resultsSoFar) const {
    const int levelNum = resultsSoFar.back().playedLevelNum;
    if (resultsSoFar.back().isWin || levelNum <= 0) {
        return 1;
    }
    const auto losses = std::ranges::count_if(resultsSoFar, [levelNum](const PlayerLevelResult& result) {
        return !result.isWin && result.playedLevelNum == levelNum;
    });
    return playerDifficultySettings->GetSettings(levelNum).difficulty.GetOverThresholdEffectFactor(
        levelNum, static_cast<int>(losses));
}

float Calculator::GetResultPoint(const PlayerLevelResult& result) const {
    if (Log::IsOn()) {
        Log::Info("GetResultPoint {} {}", result.playedLevelNum, ToJsonText(result));
    }
    const PlayerDifficultyScoreConfig& settings = ScoreSettings();
    if (result.playedLevelNum <= 0) {
        Log::Warning("Warning: playLevel is WRONG level.{}", result.playedLevelNum);
        return settings.point_paidWin;
    }
    // Such a win earns a flat value without the grade's multiplier, as does a record without a
    // valid level number.
    if (result.isWin && result.AddMoveUsed() > 0) {
        return settings.point_paidWin;
    }
    return GetDifficultyMultiplier(result.playedLevelNum) *
           (result.isWin ? settings.point_cleanWin : settings.point_lose);
}

// Takes the grade from the level that was played, but the factors from the stage of the current
// level.
float Calculator::GetDifficultyMultiplier(int levelNum) const {
    const PlayerDifficultyScoreConfig& settings = ScoreSettings();
    return ByGrade(GradeOf(levelNum), settings.pointFactor_normal, settings.pointFactor_hard,
                   settings.pointFactor_superHard);
}

// Adds the shift for the current level's grade to the one listed for levelNum, if there is one:
// 0.1 and 0.05 make 0.15.
float Calculator::GetGenerationDifficultyShift(int levelNum) const {
    const LevelConfig& config = remoteHolderLevels->Value();
    const float gradeShift = ByGrade(CurrentLevelData().levelData.difficulty, 0.0f, config.hardLevelDifficultyShift,
                                     config.superHardLevelDifficultyShift);
    const auto own = std::ranges::find(config.levelDifficultyShifts, levelNum, &LevelConfig_DifficultyShift::level);
    return gradeShift + (own != config.levelDifficultyShifts.end() ? own->shift : 0);
}

void Calculator::ApplyMatch3RunnerFactors(Match3Runner& runner) const {
    const Blend at{GetDifficultyScore().difficultyPercentage + GetGenerationDifficultyShift(CurrentAbsoluteLevelNum())};
    const PlayerDifficultyGenerationConfig& pairs = CurrentSettings().generation;

    runner.SetGenerationFactors(at(pairs.recencyInfluence), at(pairs.bestColorWeight), at(pairs.pityColorWeight),
                                at(pairs.colorFactorValueIncreaseOnDrought), at(pairs.colorFactorValueDecreaseOnSpawn),
                                at(pairs.colorFactorValueDecreaseOnPowerup), at(pairs.squareMatchValue),
                                at(pairs.horizontalLengthValue), at(pairs.verticalLengthValue),
                                at(pairs.matchIfSwapValue));
    // The leniency provider is optional; a runner without one still gets its generation factors.
    if (auto* leniency = runner.Object().Find<RandomDotColorLeniencyProvider_CombinedMultiFactor>()) {
        leniency->SetFactors(at(pairs.leniencyOffsetAndMaximumIncreaseOnDrought),
                             at(pairs.leniencyOffsetAndMaximumDecreaseOnSpawn),
                             at(pairs.leniencyOffsetAndMaximumDecreaseOnPowerup), at(pairs.maximumLeniency),
                             at(pairs.leniencyOffset), at(pairs.targetCompletionRatioToLeniencyAt1));
    }
}
