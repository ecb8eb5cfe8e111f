/*
 * Holds the state and changes it only along the transitions that Accepts allows. SetGameState
 * stores an accepted value before it raises GameStateChanged and then the state's own event asset,
 * so listeners already read the new state. The start state is set directly, without these
 * announcements.
 */
#include "framework/screens/GameStateManager.hpp"

#include "framework/values/ScriptableEvent.hpp"
#include "platform/core/Log.hpp"

namespace DrelkAssets::GameManagement {

using enum GameStateEnum;

void GameStateManager::HandleCreated() {
    if (Instance) {
        Log::Error("There shouldn't be two instances of GameStateManager!");
        Destroy();
    } else {
        Instance = *this;
    }
    gameState = startState;
}

void GameStateManager::HandleDestroyed() {
    // This is accepted from every state, so listeners hear of the end, and a time scale frozen by
    // a pause returns to 1.
    SetGameState(notPlaying);
    // A rejected duplicate must not clear the reference to the first instance.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GameStateManager::SetGameState(GameStateEnum value) {
    if (Accepts(value)) {
        gameState = value;
        GameStateChanged.Raise(value);
        if (ScriptableEvent* event = EventOnEntering(value)) {
            event->Invoke();
        }
    }
    // This follows the stored state, not the requested one: a pause refused after a win leaves the
    // scale at 1.
    if (changeTimeScaleOnPause) {
        Time::SetScale(gameState == paused ? 0 : 1);
    }
}

bool GameStateManager::Accepts(GameStateEnum value) const {
    switch (value) {
        case notPlaying:
            return true;
        case playing:
            return gameState == notPlaying || gameState == paused;
        case paused:
            return gameState == playing;
        case win:
        case lose:
            return gameState == playing || gameState == paused;
    }
    // Reached by a number outside the enum, which SetGameState_Int can pass in; it is refused.
    return false;
}

ScriptableEvent* GameStateManager::EventOnEntering(GameStateEnum value) const {
    switch (value) {
        case paused:
            return pauseEvent.Get();
        case win:
            return winEvent.Get();
        case lose:
            return loseEvent.Get();
        default:
            return nullptr;
    }
}

}  // namespace DrelkAssets::GameManagement
