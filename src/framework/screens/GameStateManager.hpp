#pragma once

#include "platform/scene/Component.hpp"

class ScriptableEvent;

namespace DrelkAssets::GameManagement {

/// The level's state of play. It silently refuses changes that make no sense, and can freeze game time while paused.
class GameStateManager : public Component {
public:
    enum class GameStateEnum { notPlaying, playing, paused, win, lose };

    static inline Ref<GameStateManager> Instance;

    GameStateEnum startState = GameStateEnum::playing;
    bool changeTimeScaleOnPause = false;
    /// For the scene's own wiring: no change of state raises it.
    Ref<ScriptableEvent> startEvent;
    Ref<ScriptableEvent> pauseEvent;
    Ref<ScriptableEvent> winEvent;
    Ref<ScriptableEvent> loseEvent;
    Event<GameStateEnum> GameStateChanged;

    GameStateEnum GameState() const { return gameState; }
    void SetGameState(GameStateEnum value);
    /// For action lists, which pass the state's number.
    void SetGameState_Int(int value) { SetGameState(static_cast<GameStateEnum>(value)); }

    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    bool Accepts(GameStateEnum value) const;
    ScriptableEvent* EventOnEntering(GameStateEnum value) const;

    GameStateEnum gameState = GameStateEnum::playing;
};

using GameStateEnum = GameStateManager::GameStateEnum;

}  // namespace DrelkAssets::GameManagement
