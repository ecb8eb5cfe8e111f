/*
 * Turns the goal names of level files into goal assets by way of one constant table. A lookup
 * finds the row with that name and calls the row's function, which defines the asset under a name
 * made from the row's and fills in its icon and, for obstacle targets, the template that flies.
 * The gem row leads to a function of its own, because that goal carries values, amounts and a
 * sound for which the table has no columns. The toaster's accessor goes through the same lookup,
 * so it yields the goal that a level gets by that name.
 */
#include "content/match3/obstacles/ObstacleGoals.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/match3/screens/FlyingGoals.hpp"
#include "content/services/Rewards.hpp"
#include "match3/level/FloorLayerTargets.hpp"
#include "match3/level/LevelTarget_Gem.hpp"
#include "match3/level/ObstacleTargets.hpp"
#include "match3/level/hud/FlyingLevelTarget.hpp"
#include "platform/render/Sprite.hpp"

namespace {

// A row of the table. `define` is handed its own row, so that one function template can serve all
// the plain goals.
struct NamedGoal {
    std::string_view name;
    LevelTarget& (*define)(const NamedGoal&);
    std::string_view icon = {};
    /// For those whose icons do not fly in the usual way.
    FlyingLevelTarget& (*flight)() = nullptr;
};

// The asset's name is made from the row's: "ice" becomes "Goal ice". Two rows of one name would
// therefore define one and the same asset name.
template <class Goal>
LevelTarget& Define(const NamedGoal& named) {
    return Assets::Define<Goal>(fmt::format("Goal {}", named.name), [&named](Goal& goal) {
        goal.icon = Sprite::Named(named.icon);
        // Settled at compile time, as a goal type that is no ObstacleTarget need not have the
        // field. For such a type a `flight` in the row has no effect.
        if constexpr (std::derived_from<Goal, ObstacleTarget>) {
            goal.overrideFlyingLevelTargetTemplate = named.flight ? &named.flight() : nullptr;
        }
    });
}

// The search is linear and stops at the first match, so the order of rows is free but each name
// must occur once.
constexpr NamedGoal kGoals[] = {
    {"alarm-clock", Define<LevelTarget_AlarmClock>, "board/obstacles/alarm_clock"},
    {"amber", Define<LevelTarget_Amber>, "board/obstacles/butterfly"},
    {"block", Define<LevelTarget_Block>, "board/obstacles/crate_2"},
    {"clay", Define<LevelTarget_Clay>, "board/icons/clay"},
    {"color-block", Define<LevelTarget_ColorBlock>, "board/obstacles/color_block_purple_2"},
    {"cupboard", Define<LevelTarget_Cupboard>, "board/obstacles/cup"},
    {"decor-ball", Define<LevelTarget_DecorBall>, "board/obstacles/decor_ball"},
    {"dwarf", Define<LevelTarget_Dwarf>, "board/obstacles/owl", FlyingOwlTemplate},
    {"egg", Define<LevelTarget_Egg>, "board/obstacles/egg_1", FlyingEggTemplate},
    {"gem", [](const NamedGoal&) -> LevelTarget& { return GemGoal(); }},
    {"honey", Define<LevelTarget_Honey>, "board/icons/honey"},
    {"honey-pot", Define<LevelTarget_HoneyPot>, "board/obstacles/honey_pot_2"},
    {"ice", Define<LevelTarget_Ice>, "board/icons/ice"},
    {"ice-sculpture", Define<LevelTarget_IceSculpture>, "board/obstacles/ice_sculpture_5"},
    {"leaf", Define<LevelTarget_Leaf>, "board/covers/leaf"},
    {"safe", Define<LevelTarget_Safe>, "board/obstacles/safe_5"},
    {"shelf", Define<LevelTarget_Shelf>, "board/obstacles/balloon"},
    {"stone-statue", Define<LevelTarget_StoneStatue>, "board/obstacles/statue_3"},
    {"teapot", Define<LevelTarget_Teapot>, "board/obstacles/teapot"},
    {"toaster", Define<LevelTarget_Toaster>, "board/obstacles/toast"},
    {"vase", Define<LevelTarget_Vase>, "board/obstacles/vase_2"},
    {"wood-grinder", Define<LevelTarget_WoodGrinder>, "board/icons/log"},
    {"zap-bomb", Define<LevelTarget_ZapBomb>, "board/icons/battery"},
};

}  // namespace

LevelTarget* FindObstacleGoal(std::string_view name) {
    const auto* found = std::ranges::find(kGoals, name, &NamedGoal::name);
    return found == std::end(kGoals) ? nullptr : &found->define(*found);
}

// The result of the lookup is used without a test for null and cast without a check, so the
// "toaster" row has to stay, and has to go on defining a LevelTarget_Toaster.
LevelTarget_Toaster& ToastGoal() {
    return static_cast<LevelTarget_Toaster&>(*FindObstacleGoal("toaster"));
}

LevelTarget_Gem& GemGoal() {
    return Assets::Define<LevelTarget_Gem>("Goal gem", [](LevelTarget_Gem& goal) {
        goal.icon = Sprite::Named("ui/icons/gem");
        goal.itemTypeGemValues = {{ItemTypeEnum::FlyingClearer, 1},
                                  {ItemTypeEnum::LineClearer, 1},
                                  {ItemTypeEnum::AreaClearer, 2},
                                  {ItemTypeEnum::ColorClearer, 3}};
        goal.gemLevelPalette = GemPalette();
        goal.startValueNormal = 10;
        goal.startValueHard = 30;
        goal.startValueSuperHard = 50;
        goal.applyAudio = Sound("reward/gem");
        goal.addResourceHelper = RewardGranter();
        goal.overrideFlyingLevelTargetTemplate = FlyingGemTemplate();
    });
}
