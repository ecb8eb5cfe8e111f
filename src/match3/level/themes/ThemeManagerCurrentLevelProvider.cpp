/*
 * Answers which level counts for the theme managers, in one variant from the level list and in the
 * other from the scene's match runner. The list variant also passes on each change of the level
 * index as CurrentLevelChanged.
 */
#include "match3/level/themes/ThemeManagerCurrentLevelProvider.hpp"

#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"

void ThemeManagerCurrentLevelProvider_LevelList::HandleCreated() {
    PlayMatch3HolderScriptable::LevelIndexChanged.Add(*this,
                                                      &ThemeManagerCurrentLevelProvider_LevelList::OnLevelIndexChanged);
}

ScriptableLevelData* ThemeManagerCurrentLevelProvider_LevelList::CurrentLevel() {
    return &levelList->GetLevelData();
}

ScriptableLevelData* ThemeManagerCurrentLevelProvider_Match3::CurrentLevel() {
    return Runner().loadedLevel.Get();
}

Match3Runner& ThemeManagerCurrentLevelProvider_Match3::Runner() {
    // Looked up at the first call and kept, so no order of creation between the two components is
    // needed. The scene must have a runner by then.
    if (!_runner) {
        _runner = Scenes::Find<Match3Runner>();
    }
    return *_runner;
}
