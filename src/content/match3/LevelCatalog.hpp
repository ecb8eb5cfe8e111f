#pragma once

#include "match3/engine/data/LevelFile.hpp"

class LevelTarget_Dot;

// The assets that level files refer to by name, and loading a level with them.

/// The goal of clearing pieces of one colour.
LevelTarget_Dot& DotGoal(Match3::ColorMask color);

/// Levels that are played for gems.
LevelPalette& GemPalette();
/// Levels whose refill is generous whatever the player's form.
LevelPalette& BonusPalette();

const LevelFile::Names& LevelNames();

/// Each call makes a new asset. Both throw `LevelFile::Error`.
ScriptableLevelData& LoadLevel(const std::filesystem::path& file);
ScriptableLevelData& ParseLevel(std::string_view text);
