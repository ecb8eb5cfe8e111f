#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/level/LevelTarget.hpp"

class Dot;

/// The goal of clearing so many pieces of one colour.
class LevelTarget_Dot : public LevelTarget {
public:
    Match3::ColorMask colorGroup = Match3::ColorUtility::NONE;

    /// Whether a goal of the level being played still needs this colour.
    static bool IsColorGroupPendingTarget(Match3::ColorMask colorGroup);
    /// Writes the state of the level's colour goals to the log.
    static void LogCurrent();

    Match3::ColorMask ColorGroup() const { return colorGroup; }

    void CleanUp() override;
    int Validate(int targetValue, const LevelData& levelData) const override;
    bool SpawnFlyingTarget() const override { return CurrentValue() <= TargetValue(); }

protected:
    void Initialize_Internal() override;

private:
    void OnDotCleared(Dot& dot, Vector3 position);

    static inline RunState<std::vector<Ref<LevelTarget_Dot>>> currentLevelTargets;
};
