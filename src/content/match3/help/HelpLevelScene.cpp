/*
 * Assembles the scene in which a rescue is played: a camera framed on the picture, an interface
 * canvas with the losing and reward screens, the first lesson, and the loader. The loader, the
 * runner, the losing screen and the lesson all take their data from `HelpLevelList`, so they agree
 * on which levels there are. Once a level is loaded, its runner gets it through `onLevelLoaded`.
 * Both end screens name the home scene as the one to go to.
 */
#include "content/match3/help/HelpLevelScene.hpp"

#include "content/home/HomeParts.hpp"
#include "content/home/Loading.hpp"
#include "content/match3/Board.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "content/match3/help/TaskBoard.hpp"
#include "content/match3/lessons/Lesson.hpp"
#include "content/match3/screens/HudParticles.hpp"
#include "content/match3/screens/LossScreens.hpp"
#include "content/match3/screens/WalletBar.hpp"
#include "content/match3/screens/WinScreens.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Rewards.hpp"
#include "framework/utilities/CoordinateChanger.hpp"
#include "match3/level/help/HelpLevelTutorials.hpp"
#include "match3/level/help/HelpLosingScreen.hpp"
#include "match3/level/help/HelpWinRewardScreen.hpp"
#include "match3/level/help/LevelLoader.hpp"
#include "match3/level/help/LevelRunner.hpp"
#include "match3/level/help/Match3Pack.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/rewards/ResourceReward.hpp"
#include "services/rewards/ScriptableReward.hpp"

using namespace Widgets;

namespace {

/// Keeps nine by sixteen units in view, as a canvas keeps its reference size, so picture and interface stay in step.
class PictureFraming final : public Component {
public:
    // Sets the size at once, so that the camera does not keep its old one until the first frame.
    void HandleCreated() override { HandleFrame(); }

    // Repeated each frame, so the framing follows a view that changes shape.
    void HandleFrame() override {
        constexpr Vector2 kView{9, 16};
        auto& camera = Object().Get<Camera>();
        // The orthographic size is half the height in view. At an aspect of 0.5625 both terms are
        // 16, which gives 8. A narrower view of 0.45 needs 9 / 0.45 = 20 units of height to keep
        // the width, so 10; a wider one of 0.75 would need only 12, so the height of 16 decides
        // and the size stays 8.
        camera.orthographicSize = std::max(kView.y, kView.x / camera.Aspect()) / 2;
    }
};

ScriptableReward& RescueReward() {
    return Assets::Define<ScriptableReward>("RescueReward", [](ScriptableReward& reward) {
        reward.rewardItems = {RewardOf(ShopEnum::Coin, 100), RewardOf(ShopEnum::Gem, 15)};
    });
}

void AddLosingScreen(SceneObject& canvas) {
    SceneObject& root = AttachCanvas(AddGroup(canvas, "HelpLost"), CanvasOrder::kMenu).Object();
    const Dialog dialog = AddDialog(root, "Help/Lost/Title", {880, 1190});
    AttachScreen(root, dialog.content);
    AddLabel(dialog.panel, "Help/Lost/Words", Top(0, -690, 720, 90));

    auto& screen = root.Add<HelpLosingScreen>();
    // The band is put on the scene's canvas, beside this screen's root and not inside it, so it
    // does not depend on the dialog being shown.
    screen.beforeScreen = AddOutOfMovesBand(canvas, /*followsDifficulty=*/false);
    screen.data = HelpLevelList();
    screen.levelBanner = AddImage(dialog.panel, "", Top(0, -390, 720, 480));
    screen.retryButton =
        AddButtonWithIcon(dialog.panel, "Retry", "ui/icons/retry", "Help/Lost/Retry", Bottom(0, 335, 560, 160));
    screen.skipButton = AddButton(dialog.panel, "SkipHelp", "Common/Skip", Bottom(0, 170, 420, 130), Hue::Blue);
    // This dialog keeps its close button, unlike the one for rewards, because the screen uses it.
    screen.closeButton = dialog.close;
    screen.mainScene = HomeSceneName();
}

void AddRewardScreen(SceneObject& canvas) {
    SceneObject& root = AddGroup(canvas, "HelpRewards");
    const Dialog dialog = AddDialog(root, "Help/Won", {860, 1080}, {.ribbon = Hue::Green, .hasClose = false});
    AddPrize(dialog.panel, "story/puppy", Top(0, -320, 340));
    AddConfetti(dialog.content);

    auto& screen = root.Add<HelpWinRewardScreen>();
    // The wallet bar too goes on the canvas and not under the dialog's root.
    SetUpRewardScreen(screen, dialog, AddWalletBar(canvas));
    screen.reward = RescueReward();
    screen.mainScene = HomeSceneName();
}

void AddFirstLesson(Scene& scene) {
    const TutorialOverlay overlay = AddTutorialOverlay(scene);
    auto& runner = scene.Add("Lessons").Add<HelpLevels::TutorialRunner_HelpLevelBased>();
    // Ties the lesson to the first help level. The list must not be empty, since `front` has no
    // answer for that.
    runner.level = HelpLevelList().levelDatasAndNumbers.front().levelData;
    // First waits for the matching part of the level, then asks for the swap. The cells are fixed,
    // (3, 2) with (3, 3) above a highlighted row from (2, 3) to (4, 3), so they suit only the
    // board that this level starts with; a change to that board must be carried over here.
    Lesson(runner.Object(), "HelpLevel1", overlay)
        .Then(runner.Object().Add<HelpLevels::TutorialStep_WaitForHelpLevelMatch3>())
        .Swap("Help/Lesson/Swap", {3, 2}, {3, 3}, Area({2, 3}, {4, 3}));
}

void AddHelpLevelLoader(Scene& scene) {
    SceneObject& root = scene.Add("HelpLevel");
    auto& runner = root.Add<HelpLevels::LevelRunner>();
    runner.data = HelpLevelList();
    // The level is created under the same object that holds the runner and the loader.
    runner.levelManagerParent = root;
    // A template, not a finished board: the scene itself adds no board, only the means to make
    // one.
    runner.match3Pack = TaskBoardTemplate();

    auto& loader = root.Add<HelpLevels::LevelLoader>();
    loader.data = HelpLevelList();
    loader.onLevelLoaded.Add(runner, &HelpLevels::LevelRunner::Run);
}

}  // namespace

void BuildHelpLevelScene(Scene& scene) {
    SceneObject& camera = AddBoardStage(scene).camera.Object();
    // Added to the position the stage chose, so that what the stage set, such as the distance from
    // the picture, is kept.
    camera.SetLocalPosition(camera.LocalPosition() + kPictureCentre);
    // Must be on the camera's own object, where it looks for the `Camera`.
    camera.Add<PictureFraming>();
    SceneObject& canvas = AddScreenCanvas(scene, "Interface", CanvasOrder::kHud).Object();
    // The tag comes from `CoordinateChanger`'s own constant, so the two cannot drift apart.
    canvas.SetTag(std::string(DrelkAssets::Utilities::CoordinateChanger::kCanvasTag));
    AddLosingScreen(canvas);
    AddRewardScreen(canvas);
    AddFirstLesson(scene);
    AddLoadingOverlay(scene, LoadingTips::Garden);
    AddSceneMusic(scene, "music/story");
    // Last, so that the screens and the lesson are in place before a level can be loaded.
    AddHelpLevelLoader(scene);
}
