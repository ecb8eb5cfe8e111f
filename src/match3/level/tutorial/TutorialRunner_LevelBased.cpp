/*
 * Starts the tutorials below its object when the scene starts, provided that the loaded level is
 * the one it is meant for. The loader is found at creation, and the level must be loaded by the
 * time of HandleStarted.
 */
#include "match3/level/tutorial/TutorialRunner_LevelBased.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/flow/LevelLoader.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/scene/Scenes.hpp"

void TutorialRunner_LevelBased::HandleCreated() {
    levelLoader = Scenes::Find<LevelLoader>();
}

void TutorialRunner_LevelBased::HandleStarted() {
    if (IsApplicable()) {
        RunTutorials();
    }
}

void TutorialRunner_LevelBased::RunTutorials() {
    for (auto* tutorial : Object().FindAllInChildren<DrelkAssets::Tutorial::Tutorial>()) {
        tutorial->TryRunTutorial();
    }
}

bool TutorialRunner_LevelBased::IsApplicable() const {
    // Compares addresses: it must be the very same level object, not one with equal contents.
    if (level != &levelLoader->LoadedLevel()) {
        return false;
    }
    // A level with absolute index 4 passes at level index 4; met again at index 104, it passes
    // only with includeRepeatingLevels.
    return includeRepeatingLevels ||
           PlayMatch3HolderScriptable::Instance().GetLevelIndex() == levelLoader->GetAbsoluteLevelIndex(*level);
}
