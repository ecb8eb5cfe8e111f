/*
 * Stands between the level manager, which asks for boards, and the packs that play them, and holds
 * one pack at a time. `Run` comes first, as it creates the manager and hands it `RunMatch3`. That
 * keeps the win callback and the board's data, so `RerunMatch3` can start the same task afresh
 * after a loss. A win dismisses the board and calls back, while a loss leaves it standing.
 */
#include "match3/level/help/LevelRunner.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "match3/level/help/LevelManager.hpp"
#include "match3/level/help/Match3Pack.hpp"
#include "services/player/UserId.hpp"

namespace HelpLevels {

using DrelkAssets::Analytics::AnalyticsManager;

void LevelRunner::Run(ScriptableLevelData& level) {
    levelManager =
        level.LevelManagerTemplate().Create(*levelManagerParent, std::bind_front(&LevelRunner::RunMatch3, this));
    levelManager->Finished.Add(*this, &LevelRunner::OnFinished);
    // At main level 12 this gives "12_Help", and `TrackTask` sends "12_Help_1" for the first task
    // to the services that take one part.
    analyticsProgression01 = fmt::format("{}_Help", PlayMatch3HolderScriptable::Instance().GetLevelNum());
    analyticsCustomFields = {{"UserId", UserId::Value()}};
    TrackLevel(Status::Start);
}

void LevelRunner::RunMatch3(::ScriptableLevelData& board, Action onTaskWon) {
    onWin = std::move(onTaskWon);
    currentMatch3LevelData = board;
    RerunMatch3();
}

void LevelRunner::RerunMatch3() {
    // Has to come before `_currentMatch3Pack` is overwritten, or the old board would never be told
    // to leave. On a task's first run there is none, and nothing happens.
    DismissBoard();
    _currentMatch3Pack = match3Pack->Create();
    Match3Runner& board = _currentMatch3Pack->Match3Runner();
    // Subscribed before the board runs, so that no result can come too early to be heard.
    board.Winning.Add(*this, &LevelRunner::OnWinningMatch3);
    board.Losing.Add(*this, &LevelRunner::OnLosingMatch3);
    _currentMatch3Pack->GenerateAndRun(*currentMatch3LevelData);
    RunningMatch3.Raise();
    // Indices start at 0 and the reported numbers at 1. A retry reports the same number, since the
    // manager keeps its current task until a win.
    analyticsProgression02 = std::to_string(levelManager->GetCurrentTaskIndex() + 1);
    TrackTask(Status::Start);
}

void LevelRunner::DismissBoard() {
    // The member is emptied first, so a second call finds nothing to dismiss. The old pack lives
    // on while it leaves, and without its listeners it can no longer report a result here.
    if (const auto pack = std::exchange(_currentMatch3Pack, nullptr)) {
        pack->Match3Runner().Winning.RemoveAll(*this);
        pack->Match3Runner().Losing.RemoveAll(*this);
        RoutineRunner::RunRoutine(Match3Pack::Leave(pack));
    }
}

void LevelRunner::OnWinningMatch3() {
    DismissBoard();
    onWin();
    // The manager has no current task any more, but `analyticsProgression02` still holds the
    // number from the start of the board.
    TrackTask(Status::Complete);
}

void LevelRunner::OnLosingMatch3() {
    Losing.Raise();
    TrackTask(Status::Fail);
}

void LevelRunner::OnFinished() {
    data->RecordWin();
    Win.Raise();
    TrackLevel(Status::Complete);
}

void LevelRunner::TrackLevel(Status status) const {
    AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(status, analyticsProgression01, analyticsCustomFields);
    TrackElsewhere(status, analyticsProgression01);
}

void LevelRunner::TrackTask(Status status) const {
    AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(status, analyticsProgression01, analyticsProgression02,
                                                             analyticsCustomFields);
    TrackElsewhere(status, analyticsProgression01 + "_" + analyticsProgression02);
}

/// The other services take a progression of one part, and two of them hear only of starts.
void LevelRunner::TrackElsewhere(Status status, const std::string& progression) const {
    if (status == Status::Start) {
        AnalyticsManager::TryTrackProgressionEvent_Firebase(status, progression, analyticsCustomFields);
    }
    AnalyticsManager::TryTrackProgressionEvent_AppMetrica(status, progression, analyticsCustomFields);
    if (status == Status::Start) {
        AnalyticsManager::TryTrackProgressionEvent_Tenjin(status, progression);
    }
}

}  // namespace HelpLevels
