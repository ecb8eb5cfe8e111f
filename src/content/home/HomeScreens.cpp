/*
 * Builds the home scene's interface in one pass: the menu queue, the HUD, the reward and discovery
 * layers, the menus on a canvas of their own, and last the loading overlay and music. The order
 * carries dependencies, since later builders take references to HUD parts and to the play menu.
 * What the rest of the scene needs of it goes back to the caller as a struct of references.
 */
#include "content/home/HomeScreens.hpp"

#include "content/home/CollectionBook.hpp"
#include "content/home/DailyReward.hpp"
#include "content/home/Hud.hpp"
#include "content/home/Loading.hpp"
#include "content/home/PersonalMenus.hpp"
#include "content/home/PlayMenus.hpp"
#include "content/home/RewardViews.hpp"
#include "content/home/SmallMenus.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/theme/Widgets.hpp"
#include "home/hud/HUDRewardDrop.hpp"
#include "home/loading/LoadingScene.hpp"
#include "home/play/MergeMenu_HeartRefill.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "home/play/PlayButtonPowerup.hpp"
#include "home/queue/MenuEnum.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "home/views/SceneMusicPlayer.hpp"
#include "merge/world/LayerPreset.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/ui/Canvas.hpp"

using namespace Widgets;

namespace {

// A menu's place in the order list is its rank, so a new id that has to open before or after
// certain others must be inserted at the right spot. Rewarding is the one id listed as allowed to
// repeat.
MergeMenuManager& AddMenuQueue(Scene& scene) {
    using enum MenuEnum;
    auto& queue = scene.Add("MenuQueue").Add<MergeMenuManager>();
    queue.eventHolder = HomeEvents();
    // What cannot wait, then what the player has earned, then news, then requests. The rest open as they come.
    // clang-format off
    queue.orderMenuList = {
        Update, Rewarding, Gift, DailyReward,
        LivOpsVictoryRoad, LivOpsHyperRush, LeaderBoardWeekly, LiveOpsVictoryRoadEntry, LiveOpsHyperRushEntry,
        RateUs, ShopOfferWelcome, ShopBundleOffer1, ShopBundleOffer2, ShopBundleOffer3, ShopBundleOffer4, ShopBundleOffer5};
    // clang-format on
    queue.duplicatePossibleList = {Rewarding};
    return queue;
}

// Returns the canvas's object, because that is what the menus are added under.
SceneObject& AddMenuCanvas(Scene& scene) {
    Canvas& canvas = AddScreenCanvas(scene, "Menus", CanvasOrder::kMenu);
    auto& preset = canvas.Object().Add<LayerPreset>();
    preset.layerHolder = HomeLayers();
    preset.layerType = MergeLayerEnum::MainUI;
    preset.canvas = canvas;
    return canvas.Object();
}

}  // namespace

HomeScreens AddHomeScreens(Scene& scene) {
    // First, so that a master which asks for its menu as it is created finds the queue and what the queue uses.
    MergeMenuManager& queue = AddMenuQueue(scene);
    AddTouchBlocker(scene);
    AddLoadingSign(scene);

    // Has to precede the menus: the chest menu takes the chest button, and the update master takes
    // the right column.
    const Hud hud = AddHud(scene);
    AddRewardLayer(scene);
    AddDiscoveryDisplay(scene);

    SceneObject& menus = AddMenuCanvas(scene);
    MergeMenu_Play& playMenu = AddPlayMenu(menus);
    AddHeartRefillMenu(menus);
    AddPowerupBuyMenu(menus);
    AddChestMenu(menus, hud.chestButton, playMenu);
    AddSellMenu(menus);
    AddCollectionBook(menus);
    AddProfileMenu(menus);
    AddSettingsMenu(menus);
    AddRateUs(menus);
    AddDailyReward(menus);
    AddRewardingMaster(menus);
    AddUpdateMaster(menus, hud.rightColumn);
    AddInfoMaster(menus);

    AddLoadingOverlay(scene, LoadingTips::Board);
    AddSceneMusic(scene, "music/home");
    // The fields are references, so each must name an object that outlives this call, as those
    // held by the scene do. Taking front() requires that AddPlayMenu has left at least one powerup
    // button in the list.
    return {.hud = hud.root,
            .rewardDrop = AddRewardDrop(scene, hud.root),
            .playButton = hud.playButton,
            .chestButton = hud.chestButton,
            .playMenu = playMenu,
            .firstPowerup = playMenu.buttonPowerups.front()->Object(),
            .menus = menus,
            .queue = queue,
            .leftColumn = hud.leftColumn,
            .rightColumn = hud.rightColumn};
}
