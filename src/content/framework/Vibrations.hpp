#pragma once

#include "framework/haptics/ScriptableVibrationProperties.hpp"

/// A tick, for swaps, matches and counting.
DrelkAssets::Haptics::ScriptableVibrationProperties& LightVibration();
/// A knock, for powerups and rewards.
DrelkAssets::Haptics::ScriptableVibrationProperties& MediumVibration();
/// A thud, for explosions.
DrelkAssets::Haptics::ScriptableVibrationProperties& HeavyVibration();
/// Two short buzzes, for what is refused.
DrelkAssets::Haptics::ScriptableVibrationProperties& NopeVibration();

/// Makes the manager that vibrations need. It lasts for the run.
void CreateVibrationManager();
