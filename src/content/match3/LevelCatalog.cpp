/*
 * Connects the names written in level files with the assets they stand for, and loads levels with
 * that connection. `LevelNames` bundles three lookups, for goals, palettes and content providers,
 * and `LoadLevel` and `ParseLevel` pass it to `LevelFile`, which turns a file or a text into level
 * data.
 */
#include "content/match3/LevelCatalog.hpp"

#include "content/match3/BoardContent.hpp"
#include "content/match3/obstacles/ObstacleGoals.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "platform/render/Sprite.hpp"

using namespace Match3::ColorUtility;

namespace {

// Holds functions instead of assets, so listing an entry does not define its asset; that waits
// until a lookup finds the name.
template <class T>
using Catalog = std::map<std::string_view, std::function<T&()>>;

// Colours are tried first, so an obstacle goal that shared a colour's name would never be found.
LevelTarget* FindGoal(std::string_view name) {
    for (const Match3::ColorMask color : GetColors(kAllColors)) {
        if (name == GetColorName(color)) {
            return &DotGoal(color);
        }
    }
    return FindObstacleGoal(name);
}

const Catalog<LevelPalette>& Palettes() {
    static const Catalog<LevelPalette> palettes = {{"gem", GemPalette}, {"bonus", BonusPalette}};
    return palettes;
}

const Catalog<GridContentProviderBase>& ContentProviders() {
    static const Catalog<GridContentProviderBase> providers = {{"standard", BoardContent}};
    return providers;
}

template <class T>
std::function<T*(std::string_view)> LookUpIn(const Catalog<T>& catalog) {
    // Keeps a reference to the catalog, which must therefore outlive the lookup. The static
    // catalogs above do; a temporary would not. An unknown name gives null.
    return [&catalog](std::string_view name) {
        const auto found = catalog.find(name);
        return found == catalog.end() ? nullptr : &found->second();
    };
}

}  // namespace

LevelTarget_Dot& DotGoal(Match3::ColorMask color) {
    // The colour is part of the name, so that each colour gets a goal of its own. A colour named
    // "red" would give "Goal red" with the picture "board/pieces/dot_red".
    return Assets::Define<LevelTarget_Dot>(fmt::format("Goal {}", GetColorName(color)), [color](LevelTarget_Dot& goal) {
        goal.colorGroup = color;
        goal.icon = Sprite::Named(fmt::format("board/pieces/dot_{}", GetColorName(color)));
    });
}

LevelPalette& GemPalette() {
    return Assets::Define<LevelPalette>(
        "GemPalette", [](LevelPalette& palette) { palette.itemTypes = {ItemTypeEnum::Dot, ItemTypeEnum::Gem}; });
}

LevelPalette& BonusPalette() {
    return Assets::Define<LevelPalette>("BonusPalette",
                                        [](LevelPalette& palette) { palette.itemTypes = {ItemTypeEnum::Dot}; });
}

const LevelFile::Names& LevelNames() {
    static const LevelFile::Names names{FindGoal, LookUpIn(Palettes()), LookUpIn(ContentProviders())};
    return names;
}

ScriptableLevelData& LoadLevel(const std::filesystem::path& file) {
    // The asset is named after the file without folder or extension: "levels/main/012.level"
    // becomes "012".
    return Assets::Create<ScriptableLevelData>(file.stem().string(), LevelFile::Load(file, LevelNames()));
}

ScriptableLevelData& ParseLevel(std::string_view text) {
    // A text has no file name, so all levels parsed this way share one.
    return Assets::Create<ScriptableLevelData>("Level", LevelFile::Parse(text, "level", LevelNames()));
}
