#pragma once

#include "platform/scene/Component.hpp"
#include "services/analytics/AnalyticsManager.hpp"

class HeartCalculatorScriptable;
class Match3Runner;
class ScriptableLevelData;

/// Starts the board on a level and hands its end to the rest of the game: the game state, the heart, the analytics.
class LevelRunner final : public Component {
public:
    Ref<HeartCalculatorScriptable> heart;
    Ref<Match3Runner> match3Runner;

    Ref<ScriptableLevelData> loadedLevel;

    void GenerateAndRun(ScriptableLevelData& level);

private:
    using ProgressionStatus = DrelkAssets::Analytics::AnalyticsManager::ProgressionStatus;

    void OnWin();
    void OnLose();
    void TrackLevelProgression(ProgressionStatus status) const;
    void SendProgression(ProgressionStatus status) const;
    void SendMilestone() const;

    int loadedLevelIndex = 0;
    int usedBoosterCount = 0;
};
