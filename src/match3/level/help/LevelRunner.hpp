#pragma once

#include "platform/scene/Component.hpp"
#include "services/analytics/AnalyticsManager.hpp"

#include <string>

class ScriptableLevelData;

namespace HelpLevels {

class HelpLevelsData;
class LevelManager;
class Match3Pack;
class ScriptableLevelData;

/// Runs a help level: sets up its picture, plays one board at a time for its tasks, and reports to analytics.
class LevelRunner final : public Component {
public:
    Ref<HelpLevelsData> data;
    Ref<SceneObject> levelManagerParent;
    /// The template of a task's board.
    Ref<Match3Pack> match3Pack;

    /// A task's board has started.
    Event<> RunningMatch3;
    /// Every task is won.
    Event<> Win;
    /// A task's board is out of moves. It stays until `RerunMatch3`.
    Event<> Losing;

    void Run(ScriptableLevelData& level);
    void RunMatch3(::ScriptableLevelData& board, Action onTaskWon);
    /// Plays the present task on a fresh board.
    void RerunMatch3();
    /// The player gives up.
    void FinalizeLoss() { TrackLevel(Status::Fail); }

    Match3Pack* CurrentMatch3Pack() const { return _currentMatch3Pack.Get(); }

private:
    using Status = DrelkAssets::Analytics::AnalyticsManager::ProgressionStatus;

    void DismissBoard();
    void OnWinningMatch3();
    void OnLosingMatch3();
    void OnFinished();
    void TrackLevel(Status status) const;
    void TrackTask(Status status) const;
    void TrackElsewhere(Status status, const std::string& progression) const;

    Ref<LevelManager> levelManager;
    Ref<Match3Pack> _currentMatch3Pack;
    Ref<::ScriptableLevelData> currentMatch3LevelData;
    Action onWin;
    DrelkAssets::Analytics::CustomFields analyticsCustomFields;
    /// The help level's name, and its task's number.
    std::string analyticsProgression01;
    std::string analyticsProgression02;
};

}  // namespace HelpLevels
