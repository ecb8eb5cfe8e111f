#pragma once

class Match3Runner;
class Scene;

/// Gives a board the powerups of the main levels: those picked before the level, the magic book's, and the bonus for
/// moves that are left. The bonus flies in from above the board until the HUD names a place of its own.
void AddHelperPowerups(Scene& scene, Match3Runner& runner);
