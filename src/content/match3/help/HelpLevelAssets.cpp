/*
 * Lists the rescues, each with the number of the main level it belongs to, and builds every entry
 * from a place name and a recipe.
 */
#include "content/match3/help/HelpLevelAssets.hpp"

#include "content/match3/help/Rescues.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "match3/level/help/LevelManager.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"

using namespace HelpLevels;

namespace {

HelpLevels::ScriptableLevelData& DefineHelpLevel(const std::string& place, const Recipe& recipe) {
    // The place goes into three names: "pool" gives "HelpLevel pool", "Rescue pool" and the
    // picture "story/help/banner_pool". Renaming a place therefore means renaming its banner.
    return Assets::Define<HelpLevels::ScriptableLevelData>("HelpLevel " + place, [&](auto& level) {
        level.levelManagerTemplate = DefineTemplate<LevelManager>("Rescue " + place, recipe);
        level.banner = Sprite::Named("story/help/banner_" + place);
    });
}

}  // namespace

HelpLevelsData& HelpLevelList() {
    return Assets::Define<HelpLevelsData>("HelpLevels", [](HelpLevelsData& data) {
        // The pool must stay first, because the lesson in the help level scene is bound to the
        // front entry.
        data.levelDatasAndNumbers = {{DefineHelpLevel("pool", BuildPoolRescue), 1},
                                     {DefineHelpLevel("orchard", BuildOrchardRescue), 12},
                                     {DefineHelpLevel("winter", BuildWinterRescue), 24}};
    });
}
