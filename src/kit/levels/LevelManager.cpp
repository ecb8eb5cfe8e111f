/*
 * Finds the scene for the saved level number and loads it at once or over several frames. Both
 * ways go through SceneOfLevel, whose empty result means that there is nothing to load and the
 * failure is already reported.
 */
#include "kit/levels/LevelManager.hpp"

#include "kit/resources/LevelNumber.hpp"
#include "platform/core/Failures.hpp"
#include "platform/scene/Scenes.hpp"

#include <algorithm>

namespace Kit {

std::string LevelManager::SceneOfLevel(int levelNumber) {
    if (!Instance) {
        Failures::Report("LevelManager: there is no level manager to load a level");
        return {};
    }
    const std::vector<std::string>& scenes = Instance->allScenes;
    if (scenes.empty()) {
        Failures::Report(Instance->Object().Path() + ": LevelManager lists no level scene");
        return {};
    }
    // Before the first level there is nothing to play but the first.
    const int index = (std::max(levelNumber, 1) - 1) % static_cast<int>(scenes.size());
    // With 5 scenes, level 5 gives index 4 and level 6 wraps round to index 0.
    return scenes[index];
}

void LevelManager::LoadLevel() {
    if (const std::string scene = SceneOfLevel(LevelNumber::Value()); !scene.empty()) {
        Scenes::Load(scene);
    }
}

std::shared_ptr<SceneLoad> LevelManager::LoadLevelAsync() {
    const std::string scene = SceneOfLevel(LevelNumber::Value());
    return scene.empty() ? nullptr : Scenes::LoadAsync(scene);
}

void LevelManager::NextLevel() {
    // The number goes up before the load because LoadLevel reads it from there.
    LevelNumber::SetValue(LevelNumber::Value() + 1);
    LoadLevel();
}

void LevelManager::RestartLevel() {
    Scenes::Load(Scenes::ActiveName());
}

}  // namespace Kit
