/*
 * Assembles the templates of the cauldron, the toaster and the wood grinder, whose clips do more
 * than decorate. The cauldron's brew clip raises an event through a listener and the toaster's hit
 * clip calls its graphic directly, both at kReleaseTime, so retiming those clips retimes the game.
 * The grinder's clips follow a parameter instead, and its log follows the length reported by the
 * gameplay component. The toaster's item and its graphic are separate templates that have to name
 * the same goal.
 */
#include "content/match3/BoardEffects.hpp"
#include "content/match3/BoardGraphics.hpp"
#include "content/match3/obstacles/ObstacleGoals.hpp"
#include "content/match3/obstacles/ObstacleParts.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "framework/helpers/AnimationEventListener.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/level/ObstacleTargets.hpp"
#include "match3/presentation/obstacles/CauldronGraphic.hpp"
#include "match3/presentation/obstacles/ToasterGraphic.hpp"
#include "match3/presentation/obstacles/WoodGrinderGraphics.hpp"
#include "platform/particles/ParticleSystem.hpp"

using namespace ObstacleParts;

namespace {

/// When a brew or a toast leaves. The board waits a quarter of a second for a last move to have its effect, so this
/// must be sooner, also at 30 frames a second.
constexpr float kReleaseTime = 0.15f;

constexpr Color kBrew = Color::Hex(0xD890FF);

// Returned by value, so BrewTrail can start from these settings and change its copy.
ParticleSettings Bubbles() {
    return {.sprites = {"fx/bubble"},
            .looping = true,
            .rate = 2,
            .shape = ParticleShape::Box({0.4f, 0.05f}, /*direction=*/90, /*spread=*/30),
            .lifetime = {0.6f, 0.9f},
            .speed = 0.35f,
            .size = {0.1f, 0.2f},
            .color = kBrew,
            .colorOverLifetime = Gradient::FadeInOut(0.2f, 0.7f)};
}

PooledParticleSystem& BrewTrail() {
    ParticleSettings trail = Bubbles();
    // The trail emits by distance and not by time: five bubbles per unit, or one every 0.2, and
    // none while the dot stands still. World space leaves them where they were dropped; in local
    // space they would travel along with the dot.
    trail.rate = 0;
    trail.rateOverDistance = 5;
    trail.lifetime = {0.25f, 0.45f};
    trail.size = {0.2f, 0.4f};
    trail.space = ParticleSpace::World;
    return DefineBoardEffect("BrewTrail", {trail});
}

/// The brew has a layer to itself and waits its turn, so that no hit, tap or later brew cuts it short of its event.
void AddCauldronClips(CauldronGraphic& graphic, Animator& animator, const SpriteRenderer& pot) {
    constexpr int kBrewLayer = 1;
    constexpr int kLidLayer = 2;
    auto& listener = animator.Object().Add<AnimationEventListener>();
    // The pot squashes until 0.11 s and is on its way up to the 1.25 stretch at 0.2 s when the
    // event fires. At 30 frames a second that is frame 5, about 0.167 s, still ahead of the
    // board's 0.25 s.
    const Clip spawn =
        Clip("Spawn")
            .On(pot)
            .Squash({{0, 1}, {kReleaseTime - 0.04f, 0.75f}, {kReleaseTime + 0.05f, 1.25f, Ease::Out}, {0.4f, 1}})
            .At(kReleaseTime, listener, &AnimationEventListener::DefaultEventHandler);
    // The way into Spawn leads from Simmer alone, and Spawn returns there when it ends. A trigger
    // set during a brew is therefore taken up after the running clip, which puts successive brews
    // about 0.4 s apart.
    animator.Add(Clip("Simmer"), kBrewLayer).To("Spawn", If::Trigger("Spawn"));
    animator.Add(spawn, kBrewLayer).Then("Simmer");

    // The first key goes back to the picture of state 0, whichever one the pot was showing, and
    // holds it for 0.6 s before the lid.
    const Clip close =
        Clip("Close").On(pot).Sprites({{0, "board/obstacles/cauldron_0"}, {0.6f, "board/obstacles/cauldron_closed"}});
    // Added first as the empty state in which this layer waits for the Close trigger.
    animator.Add(Clip("Open"), kLidLayer);
    animator.Add(close, kLidLayer).OnTrigger();

    graphic.animator = animator;
    graphic.animationEventListener = listener;
    graphic.spawnParameter = "Spawn";
    graphic.hitParameter = "Hit";
    graphic.closeParameter = "Close";
    SoundOn(listener.defaultEvent, "cauldron_brew");
}

void BuildCauldron(SceneObject& root) {
    auto& cauldron = root.Add<Cauldron>();
    cauldron.spawnPosition = {0, 0.25f, 0};
    cauldron.dotSpawnInterval = 0.12f;
    cauldron.dotMoveDuration = 0.65f;
    cauldron.dotMoveCurve = AnimationCurve::Linear(0, 0, 1, 1);
    cauldron.dotScaleCurve = {{0, 0.4f}, {0.5f, 1.5f}, {1, 1}};
    cauldron.dotTrail = BrewTrail();
    SoundOn(cauldron.Hit, "cauldron_hit");

    auto& graphic = AddGraphic<CauldronGraphic>(root);
    SceneObject& body = AddBody(graphic);
    SpriteRenderer& pot = AddPart(body, "cauldron_0");
    // Handlers are added in state order, so the index in the list is the state's number. Each
    // handler copies its picture, since the local variable is gone after the pass, but refers to
    // the one shared pot.
    for (int state = 0; state < Cauldron::STATE_COUNT; ++state) {
        const Ref<Sprite> picture = Sprite::Named(fmt::format("board/obstacles/cauldron_{}", state));
        graphic.stateChangedEventHandlers.emplace_back().Add(pot, [&pot, picture] { pot.sprite = picture; });
    }
    ParticleSystem& bubbles = AddParticles(body, Bubbles(), 1);
    // Uses the same point as the brew's dots, so moving spawnPosition moves both.
    bubbles.Object().SetLocalPosition(cauldron.spawnPosition);
    // The bubbles loop and would otherwise go on after the last brew.
    graphic.onSpawnedEnough.Add(bubbles, [&bubbles] { bubbles.Stop(); });

    Animator& animator = AddReactions(body);
    AddTapWobble(graphic, animator);
    AddCauldronClips(graphic, animator, pot);
}

void BuildToasterGraphic(SceneObject& root) {
    root.Add<SortingGroup>().sortingOrder = BoardOrder::kItems;
    auto& graphic = root.Add<ToasterGraphic>();
    // BuildToaster gives the same goal to the item; change the two together.
    graphic.target = ToastGoal();
    AddOnTop(graphic);

    SceneObject& body = AddBody(graphic);
    SpriteRenderer& toaster = AddPart(body, "toaster", 1);
    SceneObject& toast = AddPart(body, "toast", 0, {0, 0.16f}).Object();
    toast.SetLocalScale(0.55f);
    // Hangs on the root, as the body is squashed by the clips and would drag the point along. The
    // toast rises from 0.16 by 0.6 to 0.76, which brings it level with this point at 0.75.
    graphic.letterPoint = root.AddChild("Letter point");
    graphic.letterPoint->SetLocalPosition({0, 0.75f, 0});

    // The next slice comes up as soon as this one has flown.
    const Keyframes<> popUp = {
        {0, 0}, {0.04f, -0.1f}, {kReleaseTime, 0.6f, Ease::Out}, {kReleaseTime + 0.01f, -0.2f, Ease::Step}, {0.4f, 0}};
    // The sound and CollectLetter share the moment when the toast is at its highest. Only 0.01 s
    // later a step drops it to -0.2, behind the toaster, which has the higher order, and it then
    // rises back to its place.
    const Clip hit = Clip("Hit")
                         .Squash({{0, 1}, {0.05f, 0.8f}, {kReleaseTime, 1.15f, Ease::Out}, {0.35f, 1}})
                         .On(toast)
                         .MoveByY(popUp)
                         .At(kReleaseTime, Sound("obstacle/toaster"), &DrelkAssets::Audio::ScriptableAudio::Play)
                         .At(kReleaseTime, graphic, &ToasterGraphic::CollectLetter)
                         .AtEnd(graphic, &ToasterGraphic::AnimationEnd);
    // Nothing follows this clip, so the toaster stays dark and its toast hidden. It reports
    // AnimationEnd just as Hit does, so code waiting for that call is released either way.
    const Clip finish = Clip("Finish")
                            .Squash(Keys::Pulse(1, 0.85f, 0.3f))
                            .On(toast)
                            .Active({{0, false}})
                            .On(toaster)
                            .Sprites({{0, "board/obstacles/toaster_off"}})
                            .AtEnd(graphic, &ToasterGraphic::AnimationEnd);

    graphic.anim = body.Add<Animator>();
    graphic.anim->Add(Clip("Idle").On(toaster).Sprites({{0, "board/obstacles/toaster"}}));
    graphic.anim->Add(hit).Then("Idle");
    graphic.anim->Add(finish);
}

void BuildToaster(SceneObject& root) {
    root.Add<Toaster>().target = ToastGoal();
    root.Add<ToasterGraphicManager>().gridContentGraphicProvider = GraphicProvider();
}

ParticleSettings Sawdust() {
    // Borrows the look of flying wood, then replaces the burst with a steady 35 pieces a second
    // thrown in all directions. The count of 0 is irrelevant, as the bursts are cleared next.
    ParticleSettings dust = FlyingPieces(Substances::Wood(), 0, 0.2f, 0.25f);
    dust.bursts.clear();
    dust.looping = true;
    dust.rate = 35;
    dust.shape.position = {0.5f, 0, 0};
    dust.shape.spread = 360;
    dust.space = ParticleSpace::World;
    // Keeps the dust off until something starts it.
    dust.playOnEnable = false;
    return dust;
}

void BuildWoodGrinder(SceneObject& root) {
    auto& grinder = root.Add<WoodGrinder>();
    root.Add<RecentGridAttackerFilter>();
    auto& graphic = AddGraphic<WoodGrinderGraphics>(root);
    SceneObject& body = AddBody(graphic);
    graphic.graphics = body;
    // Sits on the root and not in the body, so hiding the body does not hide dust still in the
    // air.
    graphic.particle = AddParticles(root, Sawdust(), BoardOrder::kEffects);
    graphic.clearedParticleTemplate = BreakEffect(Substances::Steel());

    // The log starts inside the machine's mouth, which leaves room at its far end for the cut face.
    SpriteRenderer& log = AddPart(body, "grinder_log", 0, {0.34f, 0});
    log.drawMode = SpriteDrawMode::Tiled;
    // Starts with no length. Tiling repeats the bark as the width grows, where a simple sprite
    // would be stretched.
    log.size = {0, 0.75f};
    graphic.spriteRenderer = log;
    SceneObject& tip = AddPart(log.Object(), "grinder_log_end", 1).Object();
    // The cut face is a child of the log, so its position is the length itself: at length 3 it is
    // 3 from the log's start, or 3.34 from the body's centre.
    grinder.LengthChanged.Add(tip, [&tip](WoodGrinder& changed) { tip.SetLocalPosition({changed.Length(), 0, 0}); });

    SpriteRenderer& machine = AddPart(body, "grinder", 2);
    const SpriteRenderer& blade = AddPart(machine.Object(), "grinder_blade", 3, {-0.1f, 0});
    // A full turn at linear speed ends where it began, so the loop shows no jerk. Working takes
    // 0.25 s a turn and Idle 5 s, twenty times slower.
    const auto spin = [&blade](std::string name, float seconds) {
        return Clip(std::move(name)).On(blade).Rotation(Keys::Ramp(0, -360, seconds, Ease::Linear)).Loop();
    };
    const Clip work = spin("Working", 0.25f)
                          .On(log)
                          .MoveByY(Keys::Shake(0.04f, 0.25f))
                          .At(0.01f, Sound("obstacle/grinder"), &DrelkAssets::Audio::ScriptableAudio::Play);
    graphic.anim = body.Add<Animator>();
    // The Offset parameter shifts the starting point within the turn, so that grinders side by
    // side need not spin in step.
    graphic.anim->Add(spin("Idle", 5)).PhaseFrom("Offset");
    graphic.anim->Add(work).While("Working");
    SoundOn(grinder.Cleared, "box_break");
}

}  // namespace

ToasterGraphic& ToasterGraphicTemplate() {
    return DefineTemplate<ToasterGraphic>("ToasterGraphic", BuildToasterGraphic);
}

void AddMachines(GridContentProvider& provider) {
    provider.itemTemplates.insert(provider.itemTemplates.end(),
                                  {
                                      DefineTemplate<Cauldron>("Cauldron", BuildCauldron),
                                      DefineTemplate<Toaster>("Toaster", BuildToaster),
                                      DefineTemplate<WoodGrinder>("WoodGrinder", BuildWoodGrinder),
                                  });
}
