/*
 * Opens a reduced home scene at a chosen level and works it by object name, as a finger would.
 * `OpenHome` writes the save, registers the scenes, starts the runtime and begins to list opened
 * menus. `Tap` then finds an object on screen and feeds a touch at its point.
 */
#include "support/HomeTest.hpp"

#include "content/SceneNames.hpp"
#include "content/home/HomeScreens.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Player.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "home/hud/HUDRewardDrop.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/hud/MergeHUD.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeWorldHelper.hpp"
#include "platform/core/Failures.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"

namespace {

void BuildScreensOnly(Scene& scene, const std::function<void(Scene&, const HomeScreens&)>& setUpScene) {
    AttachMainCamera(scene.Add("Camera"), 960);
    AddTimerTick(scene);
    const HomeScreens screens = AddHomeScreens(scene);
    if (setUpScene) {
        // The screens exist by now but the world helper does not, so a test can change the former
        // and not yet reach the latter.
        setUpScene(scene, screens);
    }
    auto& world = scene.Add("World").Add<MergeWorldHelper>();
    world.eventHolder = HomeEvents();
    world.playMatch3Holder = LevelHolder();
    world.mainScene = HomeSceneName();
    world.playerDataHolder = PlayerRecord();
    world.mergeHUD = screens.hud;
    world.hudRewardDrop = screens.rewardDrop;
}

}  // namespace

void HomeTest::OpenHome(int levelNum) {
    // The saved index counts from zero: level 5 is stored as 4, while the help level below keeps
    // the 5. Both are written before the start, so that the scene finds them.
    SaveStore().SetInt("levelIndex", levelNum - 1);
    SaveStore().SetInt("LastHelpLevelNumber", levelNum);
    InstallLevels();
    Scenes::Register(SceneNames::kHome, [this](Scene& scene) { BuildScreensOnly(scene, setUpScene); });
    // An empty scene, so that leaving for a level needs no board.
    Scenes::Register(SceneNames::kLevel, [](Scene&) {});
    runtime->Start();
    // The manager's instance is there once the runtime has started. Menus opened before this line
    // are not listed, those opened during the wait below are.
    MergeMenuManager::instance->OnMenuActionEvent.AddStatic([this](MenuEnum menu, bool isOpen) {
        if (isOpen) {
            opened.push_back(menu);
        }
    });
    StepSeconds(1.2f);
}

SceneObject& HomeTest::Named(std::string_view name) {
    SceneObject* object = Scenes::FindNamed(name);
    if (!object) {
        Fail("Nothing named {} shows", name);
    }
    return *object;
}

bool HomeTest::Shows(std::string_view name) {
    // Does not fail when nothing is found, so a test can also check that an object is absent.
    return Scenes::FindNamed(name) != nullptr;
}

void HomeTest::Tap(std::string_view name) {
    // The wait of 36 frames comes before the point is read, since an opening menu may still be
    // moving its buttons.
    StepSeconds(0.6f);
    const Vector2 point = ScreenPoints::Of(Named(name));
    InputFeed::Press(point);
    // Press and release are fed with no frame between them, and the three frames after them let
    // the tap take effect.
    InputFeed::Release(point);
    StepFrames(3);
}
