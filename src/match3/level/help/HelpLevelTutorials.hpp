#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialStep.hpp"

namespace HelpLevels {

class LevelLoader;
class ScriptableLevelData;

/// Runs the tutorials below it whenever their help level starts.
class TutorialRunner_HelpLevelBased final : public DrelkAssets::Tutorial::TutorialRunner {
public:
    Ref<ScriptableLevelData> level;

    bool IsApplicable() const;

    void HandleCreated() override;
    void HandleStarted() override;

private:
    Ref<LevelLoader> levelLoader;
};

/// Lasts until the player starts a task's board.
class TutorialStep_WaitForHelpLevelMatch3 final : public DrelkAssets::Tutorial::TutorialStep {
public:
    void Run() override;
    void Skip() override {}
};

}  // namespace HelpLevels
