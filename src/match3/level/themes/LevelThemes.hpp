/*
 * Declares, for five parts of the level scene, which sprites and fonts make up a look and which
 * images and texts it is put on. Each part has a plain target record of references to scene
 * objects, and a theme asset derived from Themes::Theme that overrides ApplyTheme for that record.
 * The aliases at the end bind each theme to DifficultyBasedThemeManager, so a new part needs a
 * record, a theme and an alias.
 */
#pragma once

// The themes of the level scene. A target may leave out any of its parts. A "font" is the secondary term of a text.

#include "match3/level/themes/DifficultyBasedThemeManager.hpp"
#include "match3/level/themes/Theme.hpp"
#include "platform/text/LocalizedString.hpp"

#include <vector>

// The names alone are enough for the references below; code that reaches into an image, text or
// sprite must include its header.
class Image;
class LocalizedText;
class Sprite;

struct LevelCompletedScreenThemeTarget {
    Ref<Image> ribbon;
};

class LevelCompletedScreenTheme final : public Themes::Theme<LevelCompletedScreenThemeTarget> {
public:
    Ref<Sprite> ribbon;

    // ThemeTarget is the alias inherited from Theme, here LevelCompletedScreenThemeTarget. Being
    // const, the method can change neither the theme's own members nor the record.
    void ApplyTheme(const ThemeTarget& target) const override;
};

struct OutOfMovesScreenThemeTarget {
    Ref<Image> background;
    Ref<LocalizedText> text;
};

class OutOfMovesScreenTheme final : public Themes::Theme<OutOfMovesScreenThemeTarget> {
public:
    Ref<Sprite> background;
    LocalizedString font;

    void ApplyTheme(const ThemeTarget& target) const override;
};

struct LevelTargetDisplayerThemeTarget {
    Ref<Image> background;
    Ref<Image> limitIcon;
    Ref<LocalizedText> limitText;
};

/// The panel of the goals and the moves.
class LevelTargetDisplayerTheme final : public Themes::Theme<LevelTargetDisplayerThemeTarget> {
public:
    Ref<Sprite> background;
    Ref<Sprite> limitIcon;
    LocalizedString limitFont;

    void ApplyTheme(const ThemeTarget& target) const override;
};

struct UiScreenDifficultyBasedThemeTarget {
    Ref<Image> headerBackground;
    Ref<LocalizedText> headerText;
    Ref<Image> background;
    Ref<Image> contentBackground;
};

/// Any dialog.
class UiScreenDifficultyBasedTheme final : public Themes::Theme<UiScreenDifficultyBasedThemeTarget> {
public:
    Ref<Sprite> header;
    Ref<Sprite> background;
    Ref<Sprite> contentBackground;
    LocalizedString headerFont;

    void ApplyTheme(const ThemeTarget& target) const override;
};

struct BoosterButtonThemeTarget {
    // A list, while the theme has a single background sprite for all of them.
    std::vector<Ref<Image>> backgrounds;
};

class BoosterButtonTheme final : public Themes::Theme<BoosterButtonThemeTarget> {
public:
    Ref<Sprite> background;

    void ApplyTheme(const ThemeTarget& target) const override;
};

using LevelCompletedScreenThemeManager = DifficultyBasedThemeManager<LevelCompletedScreenTheme>;
using OutOfMovesScreenThemeManagar = DifficultyBasedThemeManager<OutOfMovesScreenTheme>;
using LevelTargetDisplayerThemeManager = DifficultyBasedThemeManager<LevelTargetDisplayerTheme>;
using UiScreenDifficultyBasedThemeManager = DifficultyBasedThemeManager<UiScreenDifficultyBasedTheme>;
using BoosterButtonThemeManager = DifficultyBasedThemeManager<BoosterButtonTheme>;
