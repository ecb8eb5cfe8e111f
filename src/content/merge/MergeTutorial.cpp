#include "content/merge/MergeTutorial.hpp"

#include "content/framework/TutorialHands.hpp"
#include "content/framework/Tutorials.hpp"
#include "content/home/HomeScreens.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/Garden.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialHandDragManager.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/grid/GridCell.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/touch/MergeGridTouchHelper_Map_AutoRun.hpp"
#include "merge/tutorial/MergeTutorialConditional_IntroducePowerUps.hpp"
#include "merge/tutorial/MergeTutorialLessons.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"
#include "merge/tutorial/MergeTutorialStep_FirstStory.hpp"
#include "merge/tutorial/MergeTutorialStep_ForcePlayHUD.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/SavedValues.hpp"

#include <utility>

using namespace DrelkAssets::Tutorial;

namespace {

using Area = TutorialVisibleArea::Properties;

// The first chest lays out two merges in the first bed, both on the middle cell (M). The seed (s) to its right goes
// first; that makes a sprout, which joins the other two (S).
//
//     . . . . . .
//     . t . . t .
//     . s M . s .
//     . . S . S .
constexpr Vector2Int kMiddle{2, 2};
constexpr Vector2Int kLooseSeed{4, 2};
constexpr Vector2Int kLooseSprout{4, 3};

constexpr std::pair<const char*, Vector2Int> kFirstChest[] = {
    {"narenj_1", {1, 2}},       {"narenj_1", kMiddle}, {"narenj_1", kLooseSeed}, {"narenj_2", {2, 3}},
    {"narenj_2", kLooseSprout}, {"tea_1", {1, 1}},     {"tea_1", {4, 1}},
};

/// What every step is built from.
struct Stage {
    SceneObject& steps;
    const TutorialOverlay& overlay;
    const Garden& garden;
    const HomeScreens& screens;

    MergeGridCell& CellAt(Vector2Int place) const { return garden.CourtyardCell(place.x, place.y); }
};

Area PointAtButton(SceneObject& button, float scale) {
    return {.target = button, .isCanvas = true, .showCircle = true, .showHand = true, .scale = scale};
}

Area PointAtPlayButton(const Stage& stage) {
    // A ring would cut through the words on so wide a button.
    Area area = PointAtButton(stage.screens.playButton.Object(), 2.1f);
    area.showCircle = false;
    return area;
}

template <class Step>
Step& AddStep(const Stage& stage, SceneObject& parent, const char* key) {
    auto& step = parent.AddChild(key).Add<Step>();
    step.SaveKeyHalf = key;
    step._tutorialProvider = stage.overlay.provider;
    step.mapFocus = stage.garden.map.Get<MergeGridTouchHelper_Map_AutoRun>();
    step.eventHolder = HomeEvents();
    step.playMatch3Holder = LevelHolder();
    step.blockInput = true;
    step.backgroundTint = 0.7f;
    // The steps end themselves, so nothing raises this.
    step.finishEvent = Assets::Define<ScriptableEvent>("MergeTutorialStepFinish");
    return step;
}

/// The next step of the series, with the line that it tells.
template <class Step>
Step& AddLesson(const Stage& stage, const char* key, const char* line) {
    Step& step = AddStep<Step>(stage, stage.steps, key);
    auto& story = step.Object().template Add<MergeTutorialStep_TutorialStoryProvider>();
    story.storyString = line;
    story.FixComponents();
    return step;
}

/// A soft light behind the words, which stand `height` above the middle of the screen.
SceneObject& AddStoryBackdrop(SceneObject& step, float height) {
    SceneObject& screen = step.AddChild("Story");
    Widgets::AttachScreenCanvas(screen, TutorialOrder::kLifted);
    const Color light = Theme::kSunlight.WithAlpha(0.7f);
    SceneObject& backdrop =
        Widgets::AddImage(screen, "merge/fx/glow", Widgets::Middle(0, height, 1500, 800), light).Object();
    backdrop.Get<Image>().preserveAspect = false;
    backdrop.SetActive(false);
    return backdrop;
}

void AddFirstStory(const Stage& stage) {
    auto& step = AddStep<MergeTutorialStep_FirstStory>(stage, stage.steps, "FirstStory");
    // This is the first sight of the garden, so it is hardly dimmed and the words stand on the empty lawn.
    step.backgroundTint = 0.15f;
    step.mergeMenuPlay = stage.screens.playMenu;
    step.backImageObject = AddStoryBackdrop(step.Object(), -70);
    step.storyTransform = step.backImageObject;
    step.storyStrings = {"Merge/Tutorial/Welcome", "Merge/Tutorial/Fallow", "Merge/Tutorial/FirstLevel"};
    step.visibleProperties = {
        {},
        {.target = stage.CellAt({1, 5}).Object(), .clickable = false, .showCircle = true, .scale = 1.6f},
        PointAtPlayButton(stage)};
}

void AddChestLessons(const Stage& stage) {
    auto& drop = AddLesson<MergeTutorialStep_ChestDrop>(stage, "ChestDrop", "Merge/Tutorial/ChestDrop");
    drop.saveIntChest = ChestsWaiting();
    Highlight(drop, PointAtButton(stage.screens.chestButton.Object(), 1));

    auto& open = AddLesson<MergeTutorialStep_ChestOpen>(stage, "ChestOpen", "Merge/Tutorial/ChestOpen");
    open.targetVisibleAreaProperty = {.showCircle = true, .showHand = true, .scale = 0.7f};
}

void AddMergeLesson(const Stage& stage, const char* key, const char* line, Vector2Int from) {
    auto& step = AddLesson<MergeTutorialStep_TeachMerge>(stage, key, line);
    step.partialNameGameAnalytics = key;
    step._handDragManager = DraggingHandTemplate();
    step.gridCellToDrag = {stage.CellAt(kMiddle), stage.CellAt(from)};
    // Only the item to be dragged can be touched, or taps could move the lesson's items out of place.
    Highlight(step, {.target = stage.CellAt(from).Object(), .showCircle = true, .scale = 0.46f});
    Highlight(step, {.target = stage.CellAt(kMiddle + Vector2Int(1, 0)).Object(), .clickable = false, .scale = 2.5f});
}

void AddPlayAgain(const Stage& stage) {
    auto& step = AddLesson<MergeTutorialStep_ForcePlayHUD>(stage, "PressPlay2", "Merge/Tutorial/PlayAgain");
    step.mergeMenuPlay = stage.screens.playMenu;
    step.visibleProperties = {PointAtPlayButton(stage)};
}

void AddPowerupIntroduction(const Stage& stage, SceneObject& root) {
    auto& step = AddStep<MergeTutorialConditional_IntroducePowerUps>(stage, root, "PowerUps");
    step.remoteABTest = RemoteABTest();
    step.storyString = "Merge/Tutorial/Powerups";
    step.backImageObject = AddStoryBackdrop(step.Object(), 470);
    step.storyTransform = step.backImageObject;
    step.visibleProperties = {PointAtButton(stage.screens.firstPowerup, 1)};
}

/// A menu that comes up during a lesson could not be answered under the tint. The play menu is taught, but only once
/// the garden's lessons are over: one that an event opens in the middle of them has the screen like any other.
void StepAsideForMenus(Canvas& overlay, MergeMenuManager& queue, MergeTutorialMaster& master) {
    queue.OnMenuActionEvent.Add(
        overlay, [&overlay, &queue, lessons = Ref<MergeTutorialMaster>(master)](MenuEnum, bool) {
            const bool isTeaching = lessons && lessons->HasCurrentTutorial();
            const MenuEnum open = queue.ShownMenu();
            overlay.SetEnabled(open == MenuEnum::None || (open == MenuEnum::PlayLevel && !isTeaching));
        });
}

}  // namespace

void AddMergeTutorial(Scene& scene, const Garden& garden, const HomeScreens& screens) {
    const TutorialOverlay overlay = AddTutorialOverlay(scene);
    SceneObject& root = scene.Add("MergeTutorial");
    const Stage stage{root.AddChild("Steps"), overlay, garden, screens};

    auto& master = root.Add<MergeTutorialMaster>();
    master.stepParent = stage.steps;
    master.tutorialHelperData = root.Add<MergeTutorialMaster_HelperData>();
    StepAsideForMenus(overlay.provider.Object().Get<Canvas>(), screens.queue, master);
    for (const auto& [item, place] : kFirstChest) {
        master.tutorialHelperData->ChestFixItems.push_back({MergeItemNamed(item), stage.CellAt(place)});
    }

    AddFirstStory(stage);
    AddChestLessons(stage);
    AddMergeLesson(stage, "MergeSeeds", "Merge/Tutorial/MergeSeeds", kLooseSeed);
    AddMergeLesson(stage, "MergeSprouts", "Merge/Tutorial/MergeSprouts", kLooseSprout);
    AddPlayAgain(stage);
    AddPowerupIntroduction(stage, root);
}
