#pragma once

#include "match3/engine/data/LevelData.hpp"
#include "match3/level/themes/ThemeManagerCurrentLevelProvider.hpp"

/// Dresses one part of the interface in the theme of the current level's difficulty. Without a provider on its object,
/// that is the level on the scene's board.
template <class TTheme, class TTarget = typename TTheme::ThemeTarget>
class DifficultyBasedThemeManager : public Component {
public:
    // A theme that is left empty changes nothing.
    Ref<TTheme> normalTheme;
    Ref<TTheme> hardTheme;
    Ref<TTheme> superHardTheme;
    TTarget target;

    virtual void ApplyTheme() {
        if (const ScriptableLevelData* level = currentLevelProvider->CurrentLevel()) {
            if (const Ref<TTheme>& theme = ThemeFor(level->levelData.difficulty)) {
                theme->ApplyTheme(target);
            }
        }
    }

    void HandleCreated() override {
        currentLevelProvider = Object().template Find<ThemeManagerCurrentLevelProvider>();
        if (!currentLevelProvider) {
            currentLevelProvider = Object().template Add<ThemeManagerCurrentLevelProvider_Match3>();
        }
        currentLevelProvider->CurrentLevelChanged.Add(*this, &DifficultyBasedThemeManager::ApplyTheme);
    }

    void HandleStarted() override { ApplyTheme(); }

private:
    const Ref<TTheme>& ThemeFor(LevelData::DifficultyEnum difficulty) const {
        using enum LevelData::DifficultyEnum;
        return difficulty == SuperHard ? superHardTheme : difficulty == Hard ? hardTheme : normalTheme;
    }

    Ref<ThemeManagerCurrentLevelProvider> currentLevelProvider;
};
