/*
 * Listens for the won and lost events and passes both to SendResult. That gathers the level number
 * and move counts, stores them through the player data holder, and then has SendDataBase report
 * the stored result. The order matters, because the reports are built from what the holder has
 * just stored.
 */
#include "services/player/LevelResultCollector.hpp"

#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"

void LevelResultCollector::HandleCreated() {
    ScriptableEvent::Subscribe(gameWonEvent, *this, &LevelResultCollector::GameWonEventHandler);
    ScriptableEvent::Subscribe(gameLoseEvent, *this, &LevelResultCollector::GameLoseEventHandler);
}

void LevelResultCollector::SendResult(bool isWin) {
    PlayMatch3HolderScriptable& levelHolder = PlayMatch3HolderScriptable::Instance();
    // Only a win changes the level holder; a loss leaves it alone.
    if (isWin) {
        levelHolder.SetWin();
    }
    playerDataHolder->UpdateLevelResult({.isWin = isWin,
                                         .playedLevelNum = levelHolder.LevelStartNum(),
                                         .moveUsed = GetMoveUsed(),
                                         .moveTotal = GetMoveTotal(),
                                         .changeMoveTotal = calculatorDifficulty->LastChangeMoveTotal});
    // Must follow UpdateLevelResult, which sets LastLevelResult. On an empty optional, value() in
    // SendDataBase would throw.
    SendDataBase();
}

void LevelResultCollector::SendDataBase() const {
    const Ref<DataBaseMaster> backend = DataBaseMaster::Instance;
    // Without a backend the result is still stored, and only the reports are skipped.
    if (!backend) {
        return;
    }
    const PlayerLevelResult result = playerDataHolder->LastLevelResult.value();
    // Attempts are counted when a level starts, so reading them here does not change the number.
    const int attempts = playerDataHolder->LevelProgressData.GetAttempts(result.playedLevelNum);
    backend->playerApi->SendToEndpoint(DataBaseRequestPlayerProgress(result.playedLevelNum));
    backend->levelResultApi->SendToEndpoint(
        {result.playedLevelNum, result.isWin, result.moveUsed, result.moveTotal, result.changeMoveTotal, attempts});
}

int LevelResultCollector::GetMoveUsed() {
    // With no runner in the scene, the result carries the marker kMovesNotSet in place of a count.
    return HasMatch3Runner() ? _currentMatch3Runner->UsedLimit() : PlayerLevelResult::kMovesNotSet;
}

int LevelResultCollector::GetMoveTotal() {
    return HasMatch3Runner() ? _currentMatch3Runner->loadedLevel->levelData.limit : PlayerLevelResult::kMovesNotSet;
}

bool LevelResultCollector::HasMatch3Runner() {
    // The search runs only while no runner is held, so the two move getters normally share one
    // lookup.
    if (!_currentMatch3Runner) {
        _currentMatch3Runner = Scenes::Find<Match3Runner>();
    }
    return static_cast<bool>(_currentMatch3Runner);
}
