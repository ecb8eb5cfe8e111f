/*
 * Connects the game to the platform before a run starts. Scenes are registered as pairs of a name
 * and a build function, so nothing is built here. The load hooks follow: some functions install
 * their part at once, while others are queued to run just before the first scene.
 */
#include "content/Content.hpp"

#include "content/SceneNames.hpp"
#include "content/framework/Sounds.hpp"
#include "content/framework/Toasts.hpp"
#include "content/framework/Tutorials.hpp"
#include "content/framework/Vibrations.hpp"
#include "content/home/HomeScene.hpp"
#include "content/home/StartUpScene.hpp"
#include "content/home/StoryScene.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelScene.hpp"
#include "content/match3/help/HelpLevelScene.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "content/sample/SampleScenes.hpp"
#include "content/services/PersistentServices.hpp"
#include "content/shop/Ads.hpp"
#include "content/shop/Store.hpp"
#include "framework/text/RtlTextLocalizeTarget.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

/// The first scene is the one that the game starts in.
void RegisterScenes() {
    // The order matters: the start-up scene has to stay first, and a new scene put between these
    // would shift the build indexes of those after it.
    Scenes::Register(SceneNames::kStartUp, BuildStartUpScene);
    Scenes::Register(SceneNames::kStory, BuildStoryScene);
    Scenes::Register(SceneNames::kHome, BuildHomeScene);
    Scenes::Register(SceneNames::kLevel, BuildLevelScene);
    Scenes::Register(SceneNames::kHelpLevel, BuildHelpLevelScene);
}

void RegisterLoadHooks() {
    RegisterServiceLoadHooks();
    // The function is handed over, not called, so it runs only when the event is raised.
    Application::BeforeFirstScene.AddStatic(RtlTextLocalizeTarget::Register);
    InstallButtonSound();
    InstallLevels();
    InstallObstacles();
    InstallStore();
    InstallAds();
    InstallTutorialAnalytics();
    Application::BeforeFirstScene.AddStatic(CreateToastManager);
    Application::BeforeFirstScene.AddStatic(CreateVibrationManager);
}

}  // namespace

void RegisterContent() {
    RegisterScenes();
    // After the game's own, so that their build indexes stay.
    SampleScenes::Register();
    RegisterLoadHooks();
}
