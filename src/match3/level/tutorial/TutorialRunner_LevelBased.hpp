#pragma once

#include "framework/tutorial/Tutorial.hpp"

class LevelLoader;
class ScriptableLevelData;

/// Runs the tutorials below it whenever their level starts.
class TutorialRunner_LevelBased final : public DrelkAssets::Tutorial::TutorialRunner {
public:
    Ref<ScriptableLevelData> level;
    /// Also when the level comes round again in the repeating list.
    bool includeRepeatingLevels = false;

    bool IsApplicable() const;

    /// Passes over those that run only once and have done so, as on a retry.
    void RunTutorials() override;

    void HandleCreated() override;
    void HandleStarted() override;

private:
    Ref<LevelLoader> levelLoader;
};
