#pragma once

class LevelList;
class MagicBookData;
class PlayerCalculatorScriptable_Difficulty;
class PlayMatch3HolderScriptable;
class ScriptableEvent;

/// Every level of assets/levels/main and assets/levels/loop.
LevelList& Levels();
PlayMatch3HolderScriptable& LevelHolder();
PlayerCalculatorScriptable_Difficulty& AdaptiveDifficulty();
MagicBookData& MagicBook();

// Raised by the game state of a level.
ScriptableEvent& GameWonEvent();
ScriptableEvent& GameLostEvent();
ScriptableEvent& GamePausedEvent();

/// Publishes the level holder, and adds the board's load hooks.
void InstallLevels();
