/*
 * Works out one leniency number per call from the runner's live state. Events move a running
 * offset up and down between calls; Leniency then averages four curve readings by weight, adds the
 * offset and clamps the sum under a ceiling that moves with the same offset. Bonus levels skip all
 * this and draw a random value. Until HandleCreated has found the runner, the answer is 0.
 */
#include "match3/engine/difficulty/RandomDotColorLeniencyProvider.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/engine/runner/MoveFinishedListener.hpp"
#include "match3/level/LevelTarget.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

using CombinedProvider = RandomDotColorLeniencyProvider_CombinedMultiFactor;

namespace {

struct Factor {
    std::string_view name;
    float leniency;
    float weight;
};

float Ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void CombinedProvider::HandleCreated() {
    runner = Object().Get<Match3Runner>();
    // The lambdas read the amounts when the event fires, so values set later through SetFactors
    // apply without subscribing again.
    runner->DotSpawned.Add(*this, [this] { LowerOffset(leniencyOffsetAndMaximumDecreaseOnSpawn); });
    runner->PowerupCreatedFromMerge.Add(*this, [this] { LowerOffset(leniencyOffsetAndMaximumDecreaseOnPowerup); });
    MoveFinishedListener::MoveFinished.Add(*this, &CombinedProvider::OnMoveFinished);
}

void CombinedProvider::OnMoveFinished(bool powerupCreated) {
    if (!powerupCreated) {
        leniencyOffsetAndMaximumOffset += leniencyOffsetAndMaximumIncreaseOnDrought;
    }
}

void CombinedProvider::LowerOffset(float amount) {
    // The floor is 0, so spawns and powerups can only take back what droughts have added: 0.1
    // lowered by 0.3 gives 0, not -0.2.
    leniencyOffsetAndMaximumOffset = std::max(0.0f, leniencyOffsetAndMaximumOffset - amount);
}

float CombinedProvider::Leniency() {
    if (!runner || !runner->HasGeneratedGrid()) {
        return 0;
    }
    if (IsBonusLevel()) {
        return runner->CurrentLimit() > 0 ? BonusLeniency() : 0;
    }
    if (runner->HasCompletedAllTargets() || runner->IsTutorialRunning()) {
        return 0;
    }

    // The running offset counts twice, in the sum and in the ceiling. With a combined leniency of
    // 0.5, a fixed offset of 0, a maximum of 0.6 and a running offset of 0.2, the sum 0.7 fits
    // under the ceiling 0.8; a fixed ceiling would cut it to 0.6.
    const float withOffset = CombinedLeniency() + FinalLeniencyOffset();
    Log::Info("Leniency with offset: {}", withOffset);
    const float leniency = Math::Clamp(withOffset, 0, FinalMaximumLeniency());
    Log::Info("Final leniency: {}", leniency);
    return leniency;
}

bool CombinedProvider::IsBonusLevel() const {
    // With no bonus palette set this is false, even for a level whose own palette is unset.
    return bonusLevelPalette && runner->loadedLevel->levelData.palette == bonusLevelPalette;
}

float CombinedProvider::BonusLeniency() const {
    constexpr int kFewestColors = 2;
    // Two colours use entry 0, three use entry 1. Counts beyond the list take its last entry. The
    // list needs at least one entry, as `at` throws on an empty one.
    const int index = runner->loadedLevel->levelData.ColorCount() - kFewestColors;
    const Vector2 range =
        bonusLevelLeniencyRanges.at(Math::Clamp(index, 0, Lists::Count(bonusLevelLeniencyRanges) - 1));
    return Random::Range(range.x, range.y);
}

float CombinedProvider::CombinedLeniency() {
    const float progress = TargetCompletionRatio();
    // The current limit is what is left, so 15 left of 20 gives 0.25 used.
    const float movesUsed = 1 - Ratio(runner->CurrentLimit(), runner->loadedLevel->levelData.limit);
    const auto usableCount = static_cast<float>(CountUsableCells());
    const float usableRatio = usableCount / static_cast<float>(runner->Grid().Cells().size());
    Log::Info("Target completion ratio: {}", progress);
    Log::Info("Limit ratio: {}", movesUsed);
    Log::Info("Grid usable count: {}", usableCount);
    Log::Info("Grid usable ratio: {}", usableRatio);

    // The limit factor has a second weight curve, read at the goals' progress, so the same share
    // of used moves can weigh more or less depending on how far the goals are.
    const Factor factors[] = {
        {"targetCompletionRatio", targetCompletionRatioToLeniency.Evaluate(progress),
         targetCompletionRatioToWeightMultiplier.Evaluate(progress) * static_cast<float>(targetCompletionRatioWeight)},
        {"limitRatio", limitRatioToLeniency.Evaluate(movesUsed),
         limitRatioToWeightMultiplier.Evaluate(movesUsed) * static_cast<float>(limitRatioWeight) *
             limitRatioTargetCompletionRatioToWeightMultiplier.Evaluate(progress)},
        {"gridUsableCount", gridUsableCountToLeniency.Evaluate(usableCount),
         gridUsableCountToWeightMultiplier.Evaluate(usableCount) * static_cast<float>(gridUsableCountWeight)},
        {"gridUsableRatio", gridUsableRatioToLeniency.Evaluate(usableRatio),
         gridUsableRatioToWeightMultiplier.Evaluate(usableRatio) * static_cast<float>(gridUsableRatioWeight)},
    };
    float totalLeniency = 0;
    float totalWeight = 0;
    for (const Factor& factor : factors) {
        Log::Info("Leniency and weight {}: {}, {}", factor.name, factor.leniency, factor.weight);
        totalLeniency += factor.leniency * factor.weight;
        totalWeight += factor.weight;
    }
    // Dividing by the summed weights makes this an average: leniencies 0.2 and 0.8 with weights 1
    // and 3, the others at weight 0, give 2.6 / 4 = 0.65.
    const float combined = totalLeniency / totalWeight;
    Log::Info("Total leniency and weight: {}, {}", totalLeniency, totalWeight);
    Log::Info("Combined leniency: {}", combined);
    return combined;
}

float CombinedProvider::TargetCompletionRatio() const {
    int current = 0;
    int needed = 0;
    // Adding up before dividing lets bigger goals count for more: 5 of 10 and 30 of 30 give 35 /
    // 40 = 0.875, not the 0.75 of averaged shares.
    for (const LevelTargetData& target : runner->loadedLevel->levelData.targetDatas) {
        current += target.levelTarget->CurrentValue();
        needed += target.levelTarget->TargetValue();
    }
    return Ratio(current, needed);
}

int CombinedProvider::CountUsableCells() {
    // The set carries over between calls and is filled only here, so a cell has to be open during
    // one of these calls to be counted.
    for (const auto& cell : runner->Grid().Cells()) {
        if (!cell->HasOverlay() && (cell->ItemAsDot() || TypeEnumUtilities::IsPowerup(cell->ItemType()))) {
            usableCells.Add(*cell);
        }
    }
    return Lists::Count(usableCells.Cells());
}

void CombinedProvider::SetTargetCompletionRatioToLeniencyAt1(float value) {
    AnimationCurve curve;
    bool hasKeyAt1 = false;
    for (AnimationCurve::Key key : targetCompletionRatioToLeniency.Keys()) {
        // The exchange returns the old flag, so only the first key at time 1 takes the value; a
        // further key there keeps its own.
        if (key.time == 1 && !std::exchange(hasKeyAt1, true)) {
            key.value = value;
        }
        curve.AddKey(key);
    }
    if (!hasKeyAt1) {
        curve.AddKey({1, value});
    }
    targetCompletionRatioToLeniency = curve;
}

void CombinedProvider::SetFactors(float newLeniencyOffsetAndMaximumIncreaseOnDrought,
                                  float newLeniencyOffsetAndMaximumDecreaseOnSpawn,
                                  float newLeniencyOffsetAndMaximumDecreaseOnPowerup, float newMaximumLeniency,
                                  float newLeniencyOffset, float newTargetCompletionRatioToLeniencyAt1) {
    // The running offset is left alone, so new factors act on whatever has built up. All six
    // parameters are floats, so swapped arguments would still compile.
    leniencyOffsetAndMaximumIncreaseOnDrought = newLeniencyOffsetAndMaximumIncreaseOnDrought;
    leniencyOffsetAndMaximumDecreaseOnSpawn = newLeniencyOffsetAndMaximumDecreaseOnSpawn;
    leniencyOffsetAndMaximumDecreaseOnPowerup = newLeniencyOffsetAndMaximumDecreaseOnPowerup;
    maximumLeniency = newMaximumLeniency;
    leniencyOffset = newLeniencyOffset;
    SetTargetCompletionRatioToLeniencyAt1(newTargetCompletionRatioToLeniencyAt1);
}
