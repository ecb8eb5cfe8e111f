/*
 * Sets the gentler factors and measures how far a player's losses exceed the expected ones.
 */
#include "services/remote/DifficultyConfigs.hpp"

#include <algorithm>

// Runs after the base defaults are in place, so any factor not assigned here keeps the base's
// value.
Match3FactorConfig::Match3FactorConfig() {
    leniencyOffsetAndMaximumIncreaseOnDrought = {0.3f, 0.15f};
    leniencyOffsetAndMaximumDecreaseOnSpawn = {0.04f, 0.06f};
    leniencyOffsetAndMaximumDecreaseOnPowerup = {0.1f, 0.15f};
    maximumLeniency = {0.84f, 0.65f};
    leniencyOffset = {0.11f, 0.05f};
    recencyInfluence = {0.5f, 0.25f};
    bestColorWeight = {5, 4};
    pityColorWeight = {1, 1.5f};
}

float PlayerDifficultyScoreConfig::GetOverThresholdEffectFactor(int levelNum, int loseCount) const {
    if (levelNum <= 0 || loseCount <= 0) {
        return 0;
    }
    if (ignoreLoseAttempts.empty()) {
        return 1;
    }
    // With the default list, level 24 wraps to index 3 and expects 4 losses; 5 losses then give
    // 1/5 = 0.2. A negative entry counts as 0.
    const int expected =
        std::max(0, ignoreLoseAttempts[static_cast<std::size_t>(levelNum - 1) % ignoreLoseAttempts.size()]);
    return expected < loseCount ? static_cast<float>(loseCount - expected) / static_cast<float>(loseCount) : 0;
}
