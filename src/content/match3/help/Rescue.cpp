/*
 * Builds the shared skeleton of a help level: a picture with its backdrop, a row of task buttons
 * under a title, and the sequences that play as tasks are won. The constructor creates the
 * managers that the other methods fill, then OpenWith, AddGroup and FinishWith supply the
 * beginning, the middle and the end. For each task, AddGroup ties together a button, a board and a
 * sequence, and AddWonItem makes the prop that travels from the board into the picture. All of it
 * is set up while building; the clips refer to scene objects and not to the Rescue, which may go
 * out of scope afterwards.
 */
#include "content/match3/help/Rescue.hpp"

#include "content/framework/Sounds.hpp"
#include "content/framework/TutorialHands.hpp"
#include "content/match3/Scenery.hpp"
#include "content/match3/help/TaskBoard.hpp"
#include "content/match3/screens/HudParticles.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/tutorial/TutorialHand.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/level/help/GraphicManager.hpp"
#include "match3/level/help/LevelManager.hpp"
#include "match3/level/help/TargetItemDisplayers.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/animation/Director.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/core.h>

using namespace HelpLevels;
using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

/// Where a prop that drops from the counter is shown off, in the picture.
constexpr Vector2 kShowcase{0, -1};
// Shared by both kinds of won item, so a prop takes equally long to arrive with or without a use.
constexpr float kDeliverySeconds = 0.55f;
// The caption plates are 410 wide, so this leaves a gap of 50 between neighbours.
constexpr float kButtonSpacing = 460;

TaskButton& AddTaskButton(SceneObject& parent, const std::string& prop, float x) {
    SceneObject& root = Widgets::AddGroup(parent, "Task_" + prop, Middle(x, -470, 290));
    PopIn(root);
    auto& task = root.Add<TaskButton>();
    task.button = AttachPictureButton(root, HuedSprite("round", Hue::Cream));
    SceneObject& face = FaceOf(*task.button).Object();
    Breathe(AddImage(face, PropSprite(prop), Middle(0, 8, 190)).Object(), 1.08f);
    SceneObject& plate = AddImage(face, HuedSprite("button", Hue::Green), Bottom(0, -30, 410, 110)).Object();
    // The plate is wider than the 290 button, so it takes touches itself for its overhanging ends
    // to respond too.
    plate.Get<Image>().raycastTarget = true;
    AddLabel(plate, "Help/Task/" + prop, Fill(26, 20, 26, 6), TextStyles::On(Hue::Green, 48));
    return task;
}

/// From where it was shown off to where it is needed, and on into its use there.
Clip Delivery(const Rescue::Task& task, Vector2 start) {
    // Needs a task whose use is set. The use is appended to the flight, so its own times count
    // from the arrival: a rub of 1 s ends 1.55 s after the prop sets off.
    return Clip()
        .Position({{0, start}, {kDeliverySeconds, task.destination}})
        .Scale(Keys::Ramp(1, task.scale, kDeliverySeconds))
        .Append(*task.use);
}

ParticleSettings Halo() {
    return {.sprites = {"ui/rays"},
            .bursts = {{1}},
            .lifetime = 1.1f,
            .size = 8,
            .spin = 30,
            .color = Theme::kGold,
            .sizeOverLifetime = AnimationCurve{{0, 0.3f}, {0.2f, 1}},
            .colorOverLifetime = Gradient::FadeOut(0.7f),
            .playOnEnable = false};
}

ParticleSettings RisingHearts() {
    return {.sprites = {"ui/icons/heart"},
            .duration = 1.6f,
            .rate = 9,
            .bursts = {{6}},
            .shape = ParticleShape::Cone(90, 150, 1.2f),
            .lifetime = {1, 1.5f},
            .speed = {1.2f, 2.4f},
            .size = {0.4f, 0.75f},
            .rotation = {-20, 20},
            .sizeOverLifetime = AnimationCurve{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
}

}  // namespace

// The graphic manager is added to the picture, so picture_ must stay declared before graphics_ in
// the class.
Rescue::Rescue(SceneObject& root, std::string_view place, std::string_view titleTerm)
    : picture_(root.AddChild("Picture")),
      graphics_(picture_.Add<GraphicManager>()),
      manager_(root.Add<LevelManager>()) {
    picture_.SetLocalPosition(kPictureCentre);
    picture_.Add<Director>();
    const std::string picture = fmt::format("story/help/place_{}", place);
    AddBackdropSides(AddSprite(picture_, picture, RescueOrder::kPlace),
                     {{Sprite::Named(picture), Sprite::Named(picture + "-soft")}});
    graphics_.gridPosition = TaskBoardPosition();
    graphics_.targetIconPosition = TaskCounterPosition();

    SceneObject& canvas = AttachScreenCanvas(root.AddChild("Tasks"), CanvasOrder::kHud).Object();
    // Set before the ribbon is added, which hangs from it, as do the buttons that AddGroup adds
    // later.
    manager_.taskButtonParent = Widgets::AddGroup(canvas, "Buttons");
    manager_.finishAudio = Sound("level/win");
    title_ = WholeOf(AddRibbon(*manager_.taskButtonParent, titleTerm, Top(0, -150, 900, 180)));
    PopIn(*title_);
}

SceneObject& Rescue::AddProp(SceneObject& parent, std::string_view prop, int order, Vector2 position, float scale) {
    SceneObject& object = AddSprite(parent, PropSprite(prop), order, position).Object();
    object.SetLocalScale(scale);
    return object;
}

SceneObject& Rescue::AddHiddenProp(SceneObject& parent, std::string_view prop, int order, Vector2 position,
                                   float scale) {
    SceneObject& object = AddProp(parent, prop, order, position, scale);
    object.SetActive(false);
    return object;
}

// The shake swings around 1 and is applied with ScaleBy, so a prop placed at a scale of 0.55 keeps
// that size.
Clip Rescue::Reveal(SceneObject& prop) {
    return Clip().At(0, prop, &SceneObject::SetActive, true).On(prop).ScaleBy(Keys::Shake(0.18f, 0.4f, 3, 1));
}

// Each call adds another particle system to the picture at once, and the returned clip only starts
// it. Playing on enable is switched off whatever the settings say, or the burst would go off
// before its moment on the timeline.
Clip Rescue::Burst(Vector2 position, ParticleSettings particles) const {
    particles.playOnEnable = false;
    ParticleSystem& system = AddParticles(picture_, std::move(particles), RescueOrder::kInFront + 1);
    system.Object().SetLocalPosition({position, 0});
    return Clip().At(0, system, [&system] { system.Play(); });
}

void Rescue::OpenWith(const Pesteh& pesteh) {
    GraphicSequences& opening = graphics_.StartingSequence;
    opening.timeLineAnim = Timeline()
                               .On(pesteh.root)
                               .Squash({{0.4f, 1}, {0.5f, 1.1f}, {0.65f, 1}, {0.75f, 1.1f}, {0.95f, 1}})
                               .At(0.4f, Sound("home/bark"), &ScriptableAudio::Play)
                               .Lasting(1.2f);
}

void Rescue::AddGroup(std::vector<Task> tasks) {
    TaskGroup& group = manager_.taskGroups.emplace_back();
    // Centres the row: one task sits at 0, two at -230 and 230, three at -460, 0 and 460.
    float x = -kButtonSpacing * static_cast<float>(tasks.size() - 1) / 2;
    for (Task& task : tasks) {
        ::ScriptableLevelData& board = TaskLevel(task.prop);
        TaskButton& button = AddTaskButton(*manager_.taskButtonParent, task.prop, x);
        // The hand goes on the very first button of the level. The test must come before the push
        // below, which makes the list non-empty.
        if (graphics_.sequences.empty()) {
            Instantiate(TappingHandTemplate(), &button.Object()).Object().SetLocalPosition({100, 70, 0});
        }
        group.tasks.push_back({button, board});
        // Tasks are nested in groups, but sequences form one flat list across them. Filling both
        // in the same pass keeps them in the same order.
        graphics_.sequences.push_back(
            {.timeLineAnim = task.outcome, .targetItem = AddWonItem(task, IsWonByUncovering(board))});
        x += kButtonSpacing;
    }
}

TargetItemDisplayerBase& Rescue::AddWonItem(const Task& task, bool isUncovered) const {
    SceneObject& root = picture_.AddChild("Won_" + task.prop);
    SceneObject& graphic = AddProp(root, task.prop, BoardOrder::kOnTop, {0, 0});
    TargetItemDisplayerBase* item = nullptr;
    // A prop with a use plays one clip for its flight and its use; one without is moved by curves
    // to a target point.
    if (task.use) {
        auto& used = root.Add<TargetItemDisplayer_Anim>();
        // The clip moves the graphic inside the picture, so the board's world position is made
        // relative to the picture's centre. The scene centre below is in world units and adds that
        // centre instead.
        const Vector2 shownAt = isUncovered ? Vector2(TaskBoardPosition().value - kPictureCentre) : kShowcase;
        used.anim = graphic.Add<ClipPlayer>(Delivery(task, shownAt));
        item = &used;
    } else {
        auto& placed = root.Add<TargetItemDisplayer_Move>();
        placed.targetPoint = root.AddChild("Destination");
        placed.targetPoint->SetLocalPosition({task.destination, 0});
        placed.moveCurve = AnimationCurve::EaseInOut(0, 0, kDeliverySeconds, 1);
        placed.sizeCurve = AnimationCurve::EaseInOut(0, 1, kDeliverySeconds, task.scale);
        placed.moveFinishAudio = Sound("ui/pop");
        item = &placed;
    }
    item->itemGraphic = graphic;
    item->startLoc = isUncovered ? HelpLevelItemStartLocation::GridCenter : HelpLevelItemStartLocation::LevelTarget;
    item->sceneCenter = kPictureCentre + Vector3(kShowcase, 0);
    item->dropMoveCurve = AnimationCurve::EaseInOut(0, 0, 0.7f, 1);
    // The prop overshoots to 1.35 just as its drop ends at 0.7 s, then settles to full size by 0.9
    // s.
    item->dropScaleCurve = {{0, 0.2f}, {0.7f, 1.35f}, {0.9f, 1}};
    item->centerPopCurve = {{0, 1}, {0.3f, 1.4f}, {0.6f, 1}};
    item->popPs = AddParticles(root, StarBurst(3.2f, 24), BoardOrder::kOnTop - 1);
    // The halo hangs under the star burst's object and does not start on being enabled.
    AddParticles(item->popPs->Object(), Halo(), BoardOrder::kOnTop - 1);
    item->animateFinishAudio = Sound("reward/reveal");
    return *item;
}

void Rescue::FinishWith(const Pesteh& pesteh, Vector2 position) {
    constexpr float kCheerSeconds = 2.2f;
    constexpr Vector2 kHeadHeight{0, 2};
    Timeline ending;
    // The title goes first, to clear the picture for the ending.
    ending.At(0, *title_, &SceneObject::SetActive, false);
    // The hearts are appended, so they come after the bark, and Lasting holds the ending open for
    // 2.2 s while they rise. Only then does he go over to the glad loop.
    ending.Append(pesteh.Feel(Pesteh::kCheering).At(0.3f, Sound("home/bark"), &ScriptableAudio::Play))
        .Append(Burst(position + kHeadHeight, RisingHearts()).Lasting(kCheerSeconds));
    graphics_.FinishingSequence = {.timeLineAnim = ending, .animationLoops = {{pesteh.character, Pesteh::kGlad}}};
}
