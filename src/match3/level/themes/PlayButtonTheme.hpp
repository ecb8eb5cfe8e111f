#pragma once

#include "match3/level/themes/DifficultyBasedThemeManager.hpp"
#include "match3/level/themes/Theme.hpp"

class Image;
class Sprite;

namespace HelpLevels {
class HelpLevelsData;
}

/// Both are required.
struct PlayButtonThemeTarget {
    Ref<Image> background;
    Ref<Image> foreground;
};

class PlayButtonTheme final : public Themes::Theme<PlayButtonThemeTarget> {
public:
    Ref<Sprite> background;
    Ref<Sprite> foreground;

    void ApplyTheme(const ThemeTarget& target) const override;
};

/// The home scene's play button, which has a look of its own while a help level is waiting.
class PlayButtonThemeManager final : public DifficultyBasedThemeManager<PlayButtonTheme> {
public:
    Ref<PlayButtonTheme> helpTheme;
    Ref<HelpLevels::HelpLevelsData> helpLevelsData;

    void ApplyTheme() override;

    void HandleCreated() override;
};
