#pragma once

#include "framework/screens/UiScreen.hpp"

class Match3Runner;

/// A band that sweeps across the screen to say that the moves have run out, and hides itself.
DrelkAssets::UiScreenSystem::UiScreen& AddOutOfMovesBand(SceneObject& canvas, bool followsDifficulty);

/// The same kind of band, to say that a main level is lost.
DrelkAssets::UiScreenSystem::UiScreen& AddDefeatBand(SceneObject& canvas);
/// The out-of-moves band for a main level, and the offer of more moves that follows it.
void AddOutOfMovesScreens(SceneObject& canvas, SceneObject& walletBar);

/// The pause button and the screen that it opens.
void AddExitScreen(SceneObject& canvas, Match3Runner& board);
