/*
 * Builds the title scene and wires it up, while leaving the choice of the next scene to the
 * manager. BuildStartUpScene adds the services, then a camera and one screen canvas, and fills
 * that canvas from back to front: the title page, the loading bar, and a cream cover over both. A
 * StartupSceneManager on an object of its own receives these pieces, the scenes it may lead to and
 * the shared records. The page and the manager are given the same player record.
 */
#include "content/home/StartUpScene.hpp"

#include "content/SceneNames.hpp"
#include "content/home/Loading.hpp"
#include "content/home/StoryScene.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/PersistentServices.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "home/loading/LoadingScene.hpp"
#include "home/startup/LogInFadeIn.hpp"
#include "home/startup/StartupSceneManager.hpp"
#include "home/startup/StartupScene_Graphic.hpp"
#include "home/startup/StartupScene_Notification.hpp"
#include "home/story/StoryBoardScriptable.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

using namespace Widgets;

namespace {

// With a rate of 1.6 and a lifetime of 14, about 22 petals are out at once (1.6 x 14 = 22.4).
// Prewarming has them spread over the page from the first frame, instead of letting an empty page
// fill up slowly.
void AddFallingBlossom(SceneObject& screen) {
    AttachUiParticles(AddGroup(screen, "Blossom", Top(0, 40, 0)), {.sprites = {"home/blossom"},
                                                                   .duration = 14,
                                                                   .looping = true,
                                                                   .prewarm = true,
                                                                   .rate = 1.6f,
                                                                   .shape = ParticleShape::Box({1500, 20}, 270, 30),
                                                                   .lifetime = 14,
                                                                   .speed = {110, 190},
                                                                   .size = {28, 52},
                                                                   .spin = {-70, 70},
                                                                   .sway = 40,
                                                                   .colorOverLifetime = Gradient::FadeOut(0.8f)});
}

StartupScene_Graphic& AddTitlePage(SceneObject& screen) {
    auto& page = screen.Add<StartupScene_Graphic>();
    page.backgroundImage = AddPortraitBackdrop(screen, "story/garden");
    AddFallingBlossom(screen);
    // Added after the blossom, so petals that drift into this strip are darkened with the
    // backdrop. The aspect is released because the picture has to take the shape of the strip, not
    // keep its own.
    AddImage(screen, "ui/fade", Across(0, 220, 440), Theme::kNight.WithAlpha(0.7f)).preserveAspect = false;

    page.gameNameImage = AttachImage(AddGroup(screen, "Title", Pinned({0.5f, 0.83f}, 0, 0, 900, 570)), "");
    // Both titles are handed over here; StartupScene_Graphic holds them next to the image they are
    // meant for.
    page.gameNameSprite_Default = Sprite::Named("story/title-english");
    page.gameNameSprite_Fa = Sprite::Named("story/title-persian");
    PopIn(page.gameNameImage->Object(), 0.15f);

    page.versionText = AddText(screen, "Version", "", Bottom(0, 50, 900, 44), {28, Theme::kCream});
    page.versionText->localDigits = false;
    page.playerDataHolder = PlayerRecord();
    page.remoteHolderSmallData = RemoteSmallData();
    return page;
}

// The curve falls from 1 to 0 over half a second. Read as an alpha, it takes the cover away and so
// brings the page beneath into view. The CanvasGroup sits on the cover itself, which keeps the
// fade off the title and the loading bar.
LogInFadeIn& AddOpeningCover(SceneObject& screen) {
    SceneObject& cover = AddShade(screen, Theme::kCream).Object();
    auto& fade = cover.Add<LogInFadeIn>();
    fade.canvasGroup = cover.Add<CanvasGroup>();
    fade.duration = 0.5f;
    fade.fadeInCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
    return fade;
}

}  // namespace

void BuildStartUpScene(Scene& scene) {
    AddPersistentServices(scene);
    AddRemoteMaster(scene);
    AddTimerTick(scene);
    // Half the screen height is the distance from the middle of the view to its top edge.
    AttachMainCamera(scene.Add("Camera"), Theme::kScreenSize.y / 2);
    SceneObject& screen = AddScreenCanvas(scene, "TitleScreen", CanvasOrder::kHud).Object();

    auto& startUp = scene.Add("StartUp").Add<StartupSceneManager>();
    startUp.startupSceneGraphic = AddTitlePage(screen);
    startUp._loadingScene = AttachLoadingBar(AddGroup(screen, "Loading"));
    // Has to come after the title page and the loading bar: anything added to the canvas later
    // would lie over the cover and be seen before the fade.
    startUp.logInFadeIn = AddOpeningCover(screen);
    startUp.startupSceneNotification = startUp.Object().Add<StartupScene_Notification>();
    startUp.mainScene = HomeSceneName();
    // These two are plain scene names and need wrapping, while HomeSceneName is assigned as it
    // comes.
    startUp.helpScene = SceneValue(SceneNames::kHelpLevel);
    startUp.storyScene = SceneValue(SceneNames::kStory);
    startUp._helpLevelsData = HelpLevelList();
    startUp.playMatch3Holder = LevelHolder();
    startUp.storyBoardSo = Stories();
    startUp.resourceHolder = Wallet();
    startUp.saveBool_startedLoadingOnce = SavedBool("StartedLoadingOnce");
    startUp.playerDataHolder = PlayerRecord();
    startUp.remoteHolderABTest = RemoteABTest();
}
