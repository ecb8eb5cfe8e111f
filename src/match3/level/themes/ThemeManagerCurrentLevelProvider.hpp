#pragma once

#include "platform/scene/Component.hpp"

class LevelList;
class Match3Runner;
class ScriptableLevelData;

/// Tells the theme managers of its object whose difficulty counts.
class ThemeManagerCurrentLevelProvider : public Component {
public:
    Event<> CurrentLevelChanged;

    virtual ScriptableLevelData* CurrentLevel() = 0;
};

/// The level that the player has reached.
class ThemeManagerCurrentLevelProvider_LevelList final : public ThemeManagerCurrentLevelProvider {
public:
    Ref<LevelList> levelList;

    ScriptableLevelData* CurrentLevel() override;

    void HandleCreated() override;

private:
    void OnLevelIndexChanged() { CurrentLevelChanged.Raise(); }
};

/// The level on the scene's board, which never changes.
class ThemeManagerCurrentLevelProvider_Match3 final : public ThemeManagerCurrentLevelProvider {
public:
    ScriptableLevelData* CurrentLevel() override;
    Match3Runner& Runner();

private:
    Ref<Match3Runner> _runner;
};
