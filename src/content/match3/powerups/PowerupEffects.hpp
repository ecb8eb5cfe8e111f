#pragma once

#include "match3/powerups/PowerupMatchHintEffect.hpp"
#include "match3/powerups/PowerupMatchSortingGroup.hpp"

class FxProvider;

/// The sounds, vibrations and effects of the powerups, their combos and the boosters.
void FillPowerupEffects(FxProvider& fx);

PowerupMatchHintEffect& MatchHintTemplate();
PowerupMatchSortingGroup& MatchSortingGroupTemplate();
