#pragma once

#include "match3/engine/grid/CellSet.hpp"
#include "platform/core/AnimationCurve.hpp"

class LevelPalette;
class Match3Runner;

/// Tells the refill how kind to be: at 0 it picks colours that make no match, at 0.5 any, at 1 those that make matches.
/// It sits on the runner's object.
class RandomDotColorLeniencyProvider : public Component {
public:
    virtual float Leniency() = 0;
};

class RandomDotColorLeniencyProvider_Constant final : public RandomDotColorLeniencyProvider {
public:
    float leniency = 0;

    float Leniency() override { return leniency; }
};

/// Mixes four views of how the level is going, each through its own curves and weight. On top comes a running offset
/// that grows while moves bring no powerups.
class RandomDotColorLeniencyProvider_CombinedMultiFactor final : public RandomDotColorLeniencyProvider {
public:
    float leniencyOffsetAndMaximumIncreaseOnDrought = 0;
    float leniencyOffsetAndMaximumDecreaseOnPowerup = 0;
    float leniencyOffsetAndMaximumDecreaseOnSpawn = 0;
    float leniencyOffset = 0;
    float maximumLeniency = 0;

    // Over the share of the board that has been open to pieces.
    AnimationCurve gridUsableRatioToLeniency;
    int gridUsableRatioWeight = 0;
    AnimationCurve gridUsableRatioToWeightMultiplier;
    // Over the number of those cells.
    AnimationCurve gridUsableCountToLeniency;
    int gridUsableCountWeight = 0;
    AnimationCurve gridUsableCountToWeightMultiplier;
    // Over the share of the moves that is used; the last one is over the goals' progress.
    AnimationCurve limitRatioToLeniency;
    int limitRatioWeight = 0;
    AnimationCurve limitRatioToWeightMultiplier;
    AnimationCurve limitRatioTargetCompletionRatioToWeightMultiplier;
    // Over the goals' progress.
    AnimationCurve targetCompletionRatioToLeniency;
    int targetCompletionRatioWeight = 0;
    AnimationCurve targetCompletionRatioToWeightMultiplier;

    /// Levels of this palette draw their leniency from a range instead.
    Ref<LevelPalette> bonusLevelPalette;
    /// Lowest and highest, for two colours, for three, and so on.
    std::vector<Vector2> bonusLevelLeniencyRanges;

    /// Not a number when all weights are 0; the colour choice takes that for 0.
    float Leniency() override;

    float FinalLeniencyOffset() const { return Math::Clamp(leniencyOffset + leniencyOffsetAndMaximumOffset, -1, 1); }
    float FinalMaximumLeniency() const { return Math::Clamp01(maximumLeniency + leniencyOffsetAndMaximumOffset); }
    float TargetCompletionRatioToLeniencyAt1() const { return targetCompletionRatioToLeniency.Evaluate(1); }
    void SetTargetCompletionRatioToLeniencyAt1(float value);

    void SetFactors(float newLeniencyOffsetAndMaximumIncreaseOnDrought,
                    float newLeniencyOffsetAndMaximumDecreaseOnSpawn,
                    float newLeniencyOffsetAndMaximumDecreaseOnPowerup, float newMaximumLeniency,
                    float newLeniencyOffset, float newTargetCompletionRatioToLeniencyAt1);

    void HandleCreated() override;

private:
    void OnMoveFinished(bool powerupCreated);
    void LowerOffset(float amount);
    bool IsBonusLevel() const;
    float BonusLeniency() const;
    float CombinedLeniency();
    float TargetCompletionRatio() const;
    int CountUsableCells();

    Ref<Match3Runner> runner;
    /// A cell that has once held a piece or a powerup in the open stays counted.
    Match3::CellSet usableCells;
    float leniencyOffsetAndMaximumOffset = 0;
};
