/*
 * Defines the board on which a help level's task is played, and the data that ties it to the
 * picture. The template holds a tray with the match-3 board and a canvas with its goal panel;
 * animations bring both in and take them away. One template serves all tasks, so whatever depends
 * on the level, such as the hint, is chosen once a grid has been generated. TaskBoardPosition and
 * TaskCounterPosition are shared with Rescue, which takes them as the places that won props come
 * from.
 */
#include "content/match3/help/TaskBoard.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/Board.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/match3/screens/GoalPanel.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/helpers/AnimationEventListener.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/help/HelpLevelTargets.hpp"
#include "match3/level/help/Match3Pack.hpp"
#include "match3/level/hud/LevelTargetDisplayerManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Paths.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"

using namespace HelpLevels;
using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;
using Zyr::ScriptableValue::ScriptableVector3;

namespace {

/// Every board lies on the world's origin; the picture is above it, where the camera looks.
constexpr Vector3 kBoardCentre{0, 0, 0};
/// Far enough to be off the tallest screen.
constexpr float kSlide = -10;
// In the canvas's units, unlike the slide above, which is in the world's.
constexpr float kPanelSlide = 420;

LevelTarget& OrangeGoal() {
    return Assets::Define<HelpLevelTarget_Dot>("OrangeGoal",
                                               [](auto& goal) { goal.icon = Sprite::Named("board/pieces/help"); });
}

// The prop is part of the asset's name, so each prop gets a goal of its own with its own icon.
LevelTarget& UncoverGoal(const std::string& prop) {
    return Assets::Define<HelpLevelTarget_ClearObstacles>("Uncover " + prop, [&](auto& goal) {
        goal.icon = Sprite::Named(PropSprite(prop));
        goal.gridBackgroundScale = 0.5f;
    });
}

/// Says in words what the goal's counter cannot.
void AddHint(SceneObject& panel, Match3Runner& board) {
    SceneObject& plate = AddImage(panel, "ui/pill-dark", Bottom(0, -52, 700, 76)).Object();
    // Starts without a term, because no level is known while the template is built.
    LocalizedText& hint = TermOf(AddLabel(plate, LocalizedText::kNoTerm, Fill(30, 2, 30, 0), {44, Color::White()}));
    board.GridGenerated.Add(hint, [&hint, &board] {
        hint.SetTerm(IsWonByUncovering(*board.loadedLevel) ? "Help/Hint/Uncover" : "Help/Hint/Collect");
    });
}

void AddComingAndGoing(Match3Pack& pack, SceneObject& tray, SceneObject& panel) {
    pack.animationEventListener = pack.Object().Add<AnimationEventListener>();
    // Also names the leaving clip below, so it has to be set before that clip is made.
    pack.destroyParameter = "Leave";
    pack.animator = pack.Object().Add<Animator>();
    // The slides are offsets that end at 0, so tray and panel come to rest wherever the layout
    // placed them.
    pack.animator->Add(Clip("Enter")
                           .At(0, Sound("level/start"), &ScriptableAudio::Play)
                           .On(tray)
                           .MoveByY(Keys::Ramp(kSlide, 0, 0.45f, Ease::OutBack))
                           .On(panel)
                           .MoveByY(Keys::Ramp(kPanelSlide, 0, 0.45f, Ease::OutBack)));
    // The tray is gone after 0.35 s, while the panel waits until 0.45 s and is off at 0.75 s. The
    // listener hears of the end only then, so it must already be assigned when this clip is built.
    pack.animator
        ->Add(Clip(pack.destroyParameter)
                  .On(tray)
                  .MoveByY(Keys::Ramp(0, kSlide, 0.35f, Ease::InBack))
                  .On(panel)
                  .MoveByY(Keys::After(0.45f, Keys::Ramp(0, kPanelSlide, 0.3f, Ease::InBack)))
                  .AtEnd(*pack.animationEventListener, &AnimationEventListener::DefaultEventHandler))
        .OnTrigger();
}

void BuildTaskBoard(SceneObject& root) {
    auto& pack = root.Add<Match3Pack>();
    SceneObject& tray = root.AddChild("Tray");
    // The same constant fills TaskBoardPosition, so an uncovered prop sets off from where the
    // board really lies.
    tray.SetLocalPosition(kBoardCentre);
    pack.match3Runner = AttachBoard(tray.AddChild("Board"));
    pack.targetSpriteRenderer = pack.match3Runner->Object().AddChild("Prop").Add<SpriteRenderer>();
    pack.targetSpriteRenderer->drawMode = SpriteDrawMode::Sliced;
    // Below the board's underlays, so the prop lies hidden under the board's layers. As a child of
    // the runner's object it slides along with the tray.
    pack.targetSpriteRenderer->sortingOrder = BoardOrder::kUnderlays - 10;

    SceneObject& canvas = AttachScreenCanvas(root.AddChild("Hud"), CanvasOrder::kHud).Object();
    const GoalPanel panel = AddGoalPanel(canvas, Top(0, -140, 760, 260), *pack.match3Runner, GoalCounters::Wide);
    AddHint(panel.root, *pack.match3Runner);
    panel.root.SetLocalScale(0.85f);
    // Records where the counters are at the moment of leaving, before the panel slides away, for
    // the picture's item to start from.
    pack.onLeaving.Add(panel.counters,
                       [&counters = panel.counters] { TaskCounterPosition().SetPosition(counters.Object()); });
    // A lost board goes at once: the next one is sliding into its place, and its counter would fly icons for that one.
    pack.onLeaving.Add(pack, [&pack, &tray, &canvas] {
        // A won board stays visible so that its leaving animation can be seen.
        const bool isWon = pack.Match3Runner().HasCompletedAllTargets();
        tray.SetActive(isWon);
        canvas.SetActive(isWon);
    });
    AddComingAndGoing(pack, tray, panel.root);
}

}  // namespace

Match3Pack& TaskBoardTemplate() {
    return DefineTemplate<Match3Pack>("TaskBoard", BuildTaskBoard);
}

ScriptableVector3& TaskBoardPosition() {
    return Assets::Define<ScriptableVector3>("TaskBoardPosition",
                                             [](auto& position) { position.value = kBoardCentre; });
}

ScriptableVector3& TaskCounterPosition() {
    return Assets::Define<ScriptableVector3>("TaskCounterPosition");
}

::ScriptableLevelData& TaskLevel(const std::string& prop) {
    LevelFile::Names names = LevelNames();
    // Replaces just the goal lookup of the usual level names. Names other than these two give
    // null.
    names.goal = [&](std::string_view name) {
        return name == "oranges" ? &OrangeGoal() : name == "uncover" ? &UncoverGoal(prop) : nullptr;
    };
    return Assets::Create<::ScriptableLevelData>(
        prop, LevelFile::Load(Paths::Asset("levels/help/" + prop + ".level"), names));
}

// Looks at the first target alone, so a level must have at least one. The hint and the starting
// point of the won prop both depend on this answer and therefore agree.
bool IsWonByUncovering(const ::ScriptableLevelData& level) {
    return level.levelData.targetDatas.front().levelTarget.As<HelpLevelTarget_ClearObstacles>() != nullptr;
}

std::string PropSprite(std::string_view prop) {
    return fmt::format("story/help/props/{}", prop);
}
