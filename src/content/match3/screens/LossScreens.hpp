#pragma once

#include "framework/screens/UiScreen.hpp"

class Match3Runner;

/// A band that sweeps across the screen to say that the moves have run out, and hides itself.
DrelkAssets::UiScreenSystem::UiScreen& AddOutOfMovesBand(SceneObject& canvas, bool followsDifficulty);

/// That band for a main level, and the offer of more moves that follows it.
void AddOutOfMovesScreens(SceneObject& canvas, SceneObject& walletBar);

/// The pause button and the screen that it opens.
void AddExitScreen(SceneObject& canvas, Match3Runner& board);
