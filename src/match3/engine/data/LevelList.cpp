/*
 * Maps a level index without an upper limit onto two finite lists, and maps a level back to its
 * first position in them.
 */
#include "match3/engine/data/LevelList.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"

ScriptableLevelData& LevelList::GetLevelData() const {
    return GetLevelData(PlayMatch3HolderScriptable::Instance().GetLevelIndex());
}

ScriptableLevelData& LevelList::GetLevelData(int levelIndex) const {
    Log::Info("GetLevelData {}", levelIndex);
    if (levelIndex < 0 || (preLoopLevels.empty() && loopLevels.empty())) {
        Fail("There is no level at index {}", levelIndex);
    }
    const int preLoopCount = Lists::Count(preLoopLevels);
    // Past preLoopLevels the index wraps around loopLevels: with 3 and 2 levels, index 7 gives (7
    // - 3) % 2 = 0, the first loop level. If loopLevels is empty, preLoopLevels wraps instead, and
    // it has entries then.
    if (levelIndex < preLoopCount || loopLevels.empty()) {
        return *preLoopLevels[levelIndex % preLoopCount];
    }
    return *loopLevels[(levelIndex - preLoopCount) % Lists::Count(loopLevels)];
}

int LevelList::GetAbsoluteLevelIndex(const ScriptableLevelData& level) const {
    if (const int index = Lists::IndexOf(preLoopLevels, &level); index >= 0) {
        return index;
    }
    const int loopIndex = Lists::IndexOf(loopLevels, &level);
    return loopIndex < 0 ? -1 : Lists::Count(preLoopLevels) + loopIndex;
}
