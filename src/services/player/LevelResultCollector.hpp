#pragma once

#include "platform/scene/Component.hpp"

class Match3Runner;
class PlayerCalculatorScriptable_Difficulty;
class PlayerDataHolderScriptable;
class ScriptableEvent;

/// Turns the end of a level into a stored result and two backend reports. It is also what moves on to the next level
/// after a win, so it belongs in the level scene and not in the help scene.
class LevelResultCollector : public Component {
public:
    Ref<ScriptableEvent> gameWonEvent;
    Ref<ScriptableEvent> gameLoseEvent;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<PlayerCalculatorScriptable_Difficulty> calculatorDifficulty;

    void HandleCreated() override;

private:
    void GameWonEventHandler() { SendResult(true); }
    void GameLoseEventHandler() { SendResult(false); }
    void SendResult(bool isWin);
    void SendDataBase() const;
    int GetMoveUsed();
    int GetMoveTotal();
    bool HasMatch3Runner();

    Ref<Match3Runner> _currentMatch3Runner;
};
