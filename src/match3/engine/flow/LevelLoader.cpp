/*
 * Fetches the level once on creation and stores it before raising the event, so listeners can
 * already call LoadedLevel.
 */
#include "match3/engine/flow/LevelLoader.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"

void LevelLoader::HandleCreated() {
    loadedLevel_ = levelList->GetLevelData();
    onLevelLoaded.Raise(*loadedLevel_);
}

int LevelLoader::GetAbsoluteLevelIndex(const ScriptableLevelData& level) const {
    return levelList->GetAbsoluteLevelIndex(level);
}
