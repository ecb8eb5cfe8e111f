#pragma once

class FlyingLevelTarget;

// The icons that fly from the board to the goals' counters, over the HUD.

/// Dips, and then swings up to its counter.
FlyingLevelTarget& FlyingGoalTemplate();
/// Rises slowly and large, for what is rare.
FlyingLevelTarget& FlyingEggTemplate();
/// Quick, small and twinkling.
FlyingLevelTarget& FlyingGemTemplate();
/// Flies on its own wings, whatever icon it is given.
FlyingLevelTarget& FlyingOwlTemplate();
