#pragma once

#include "platform/scene/Assets.hpp"

#include <vector>

class ScriptableLevelData;

/// The levels in the order of play: some once, then the others over and over.
class LevelList : public Asset {
public:
    std::vector<Ref<ScriptableLevelData>> preLoopLevels;
    std::vector<Ref<ScriptableLevelData>> loopLevels;

    /// The level that the player has reached.
    ScriptableLevelData& GetLevelData() const;
    ScriptableLevelData& GetLevelData(int levelIndex) const;

    /// Where a level first stands in the two lists taken as one, or -1.
    int GetAbsoluteLevelIndex(const ScriptableLevelData& level) const;
};
