/*
 * Ties tutorials to the help level in play: the runner starts them if its level is the loaded one,
 * and the step finishes when `LevelRunner` raises `RunningMatch3`.
 */
#include "match3/level/help/HelpLevelTutorials.hpp"

#include "match3/level/help/LevelLoader.hpp"
#include "match3/level/help/LevelRunner.hpp"
#include "platform/scene/Scenes.hpp"

namespace HelpLevels {

void TutorialRunner_HelpLevelBased::HandleCreated() {
    levelLoader = Scenes::Find<LevelLoader>();
}

void TutorialRunner_HelpLevelBased::HandleStarted() {
    // `LevelLoader` sets its level in its own `HandleCreated`, so it is read here and not there.
    if (IsApplicable()) {
        RunTutorials();
    }
}

bool TutorialRunner_HelpLevelBased::IsApplicable() const {
    return level == &levelLoader->LoadedLevel();
}

void TutorialStep_WaitForHelpLevelMatch3::Run() {
    const Ref<LevelRunner> levelRunner = Scenes::Find<LevelRunner>();
    levelRunner->RunningMatch3.Add(*this, &TutorialStep_WaitForHelpLevelMatch3::Finish);
}

}  // namespace HelpLevels
