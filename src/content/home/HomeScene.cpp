#include "content/home/HomeScene.hpp"

#include "content/home/HomeScreens.hpp"
#include "content/liveops/LiveOps.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/Garden.hpp"
#include "content/merge/IdleHints.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeEffects.hpp"
#include "content/merge/MergeTutorial.hpp"
#include "content/merge/TesterPanel.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/shop/Ads.hpp"
#include "content/shop/Offers.hpp"
#include "content/shop/ShopMenu.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "home/hud/HUDRewardDrop.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/hud/MergeHUD.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeWorldHelper.hpp"
#include "merge/world/MergeWorldHelper_ProgressRewarding.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"

namespace {

/// Left alone, the garden sways, drips and drifts, and an idle hint's arrows bounce: slow motions that read as smoothly
/// at half the frames.
constexpr int kFramesPerSecondAtRest = 30;

/// Asks for fewer frames while the player leaves the scene alone, for as long as the scene is open.
class RestingPace final : public Component {
public:
    void HandleEnabled() override { Application::SetRestingFrameRate(kFramesPerSecondAtRest); }
    void HandleDisabled() override { Application::SetRestingFrameRate(0); }
};

/// Hands over the last level's result on its first frame, so whoever wants to hear of it is added before.
void AddStartUp(Scene& scene, const HomeScreens& screens) {
    SceneObject& root = scene.Add("StartUp");
    auto& world = root.Add<MergeWorldHelper>();
    world.eventHolder = HomeEvents();
    world.playMatch3Holder = LevelHolder();
    world.mainScene = HomeSceneName();
    world.playerDataHolder = PlayerRecord();
    world.mergeHUD = screens.hud;
    world.hudRewardDrop = screens.rewardDrop;

    auto& gift = root.Add<MergeWorldHelper_ProgressRewarding>();
    gift.playMatch3Holder = LevelHolder();
    gift.rewardLevel = 10;
    gift.rewardResources = {{ShopEnum::Gem, 50}, {ShopEnum::Coin, 100}, {ShopEnum::Heart, 0, 30}};
    gift.saveKey = "TenthLevelGift";
    gift.resourceHolderSo = Wallet();
    gift.canAddResource = true;
}

}  // namespace

// Objects are created and started in this order, and later ones rely on earlier ones: restoring the board shows
// discoveries on the HUD, the tutorial reads the board, and the hints keep quiet during the tutorial.
void BuildHomeScene(Scene& scene) {
    Camera& camera = AddGardenCamera(scene);
    AddRemoteMaster(scene);
    AddTimerTick(scene);
    AddParticleMaster(scene);
    const HomeScreens screens = AddHomeScreens(scene);
    const Garden garden = AddGarden(scene, camera);
    AddShopMenu(screens.menus);
    AddOffers(scene, screens, garden);
    AddLiveOps(scene, screens);
    AddInterstitialAd(scene);
    AddTesterPanel(scene, screens);
    AddMergeTutorial(scene, garden, screens);
    AddIdleHints(scene, garden, screens);
    AddStartUp(scene, screens);
    scene.Add("RestingPace").Add<RestingPace>();
}
