/*
 * Composes three help levels out of Rescue and Pesteh: a pool, an orchard and a winter scene. Each
 * recipe places the puppy and the scenery, then adds groups of tasks; a task function creates the
 * props it needs in the picture and returns a Task whose timeline shows them. Jumps use absolute
 * positions, so each outcome has to begin where the previous group left him, and FinishWith gets
 * the place where he ends up. Tasks that share a group may be won in either order, so neither may
 * rely on the other.
 */
#include "content/match3/help/Rescues.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/help/Rescue.hpp"
#include "content/theme/Theme.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace RescueOrder;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

constexpr int kOnBody = 10;
constexpr int kOnHead = 30;
constexpr Color kWater = Color::Hex(0x9AE6FF);

Clip Hide(SceneObject& object) {
    return Clip().At(0, object, &SceneObject::SetActive, false);
}

Clip Hear(std::string_view sound) {
    return Clip().At(0, Sound(sound), &ScriptableAudio::Play);
}

// Leaves playOnEnable alone, because Rescue::Burst turns it off.
ParticleSettings Spray(const char* sprite, Color color) {
    return {.sprites = {sprite},
            .bursts = {{22}},
            .shape = ParticleShape::Cone(90, 150, 0.7f),
            .lifetime = {0.5f, 0.8f},
            .speed = {3, 6.5f},
            .size = {0.18f, 0.4f},
            .color = {Color::White(), color},
            .gravity = 14,
            .colorOverLifetime = Gradient::FadeOut(0.6f)};
}

// --- The pool ---

constexpr Vector2 kOnRaft{1.4f, 1.6f};
constexpr Vector2 kAtPoolEdge{-1.2f, 0.8f};
constexpr Vector2 kOnShore{-0.6f, -0.8f};

Rescue::Task ThrowBuoy(const Rescue& rescue, const Pesteh& pesteh, SceneObject& drips) {
    constexpr Vector2 kInWater{0, 1.2f};
    // A separate sprite for the buoy once it is on him. Its parent is his body, so it follows his
    // jumps and the swim, and it sits between body and head.
    SceneObject& buoy = Rescue::AddHiddenProp(pesteh.body, "buoy-worn", kOnBody, {0, 0.45f});
    const Clip swim =
        Clip().On(pesteh.root).Position({{0, kInWater}, {1.1f, kAtPoolEdge}}).RotateBy(Keys::Shake(7, 1.1f));
    Timeline outcome;
    outcome.Append(pesteh.Feel(Pesteh::kGlad)).Append(Rescue::Reveal(buoy)).Append(pesteh.Jump(kOnRaft, kInWater));
    // The jump just appended lasts 0.85 s and touches the water at 0.62 s, so 0.25 s before its
    // end the splash meets his landing. This must stay ahead of the next Append, which moves the
    // end of the timeline.
    outcome.Insert(outcome.Length() - 0.25f,
                   rescue.Burst(kInWater, Spray("fx/droplet", kWater)).Append(Hear("obstacle/honey_spill")));
    outcome.Append(swim).Append(pesteh.Jump(kAtPoolEdge, kOnShore)).Append(Hide(buoy));
    // The drips start here and stay on until the towel's outcome hides them.
    outcome.Append(pesteh.Feel(Pesteh::kShivering).At(0, drips, &SceneObject::SetActive, true).Lasting(0.4f));
    return {.prop = "buoy", .destination = kOnRaft + Vector2(0, 0.6f), .scale = 0.8f, .outcome = outcome};
}

Rescue::Task RubDry(const Rescue& rescue, const Pesteh& pesteh, SceneObject& drips) {
    // Works out at (-0.6, 0.6), on the body of the puppy as he stands on the shore.
    constexpr Vector2 kChest = kOnShore + Vector2(0, 1.4f);
    SceneObject& towel = Rescue::AddHiddenProp(pesteh.body, "towel-worn", kOnBody, {0, 0.85f});
    Timeline outcome;
    outcome.Append(Hide(drips)).Append(rescue.Burst(kChest, Spray("fx/droplet", kWater)));
    outcome.Append(pesteh.Feel(Pesteh::kGlad)).Append(Rescue::Reveal(towel).Lasting(0.9f));
    // No object is named, so the rubbing applies to the won towel itself once it has arrived.
    const Clip rub = Clip().RotateBy(Keys::Shake(28, 1, 8));
    return {.prop = "towel", .destination = kChest, .scale = 0.8f, .use = rub, .outcome = outcome};
}

Rescue::Task Feed(const Rescue& rescue, const Pesteh& pesteh) {
    constexpr Vector2 kBesideHim = kOnShore + Vector2(1.9f, 0.55f);
    constexpr float kScale = 0.55f;
    // The hidden bowl has the same position and scale as the arriving prop, so that revealing it
    // looks like the won bowl staying behind. The flowers, ladder, cushion, hat and brazier are
    // handed over in this way too; change both ends together.
    SceneObject& bowl = Rescue::AddHiddenProp(rescue.Picture(), "bowl", kInFront, kBesideHim, kScale);
    // The whole puppy tips forward three times and is upright again at 1.15 s, so that a following
    // clip starts from a straight pose.
    const Clip munch =
        Clip()
            .On(pesteh.root)
            .RotateBy({{0, 0}, {0.25f, -24}, {0.4f, -14}, {0.55f, -24}, {0.7f, -14}, {0.85f, -24}, {1.15f, 0}});
    return {.prop = "bowl",
            .destination = kBesideHim,
            .scale = kScale,
            .outcome = Rescue::Reveal(bowl).Append(pesteh.Feel(Pesteh::kGlad)).Append(munch).Append(Hear("home/bark"))};
}

SceneObject& AddDrips(const Pesteh& pesteh) {
    const ParticleSettings drops{.sprites = {"fx/droplet"},
                                 .looping = true,
                                 .rate = 7,
                                 .shape = ParticleShape::Box({2.2f, 0.8f}),
                                 .lifetime = 0.55f,
                                 .size = 0.22f,
                                 .color = kWater,
                                 .gravity = 7};
    // Hung from the head, so the drops keep falling from him wherever he jumps.
    SceneObject& drips = AddParticles(pesteh.head, drops, kOnHead).Object();
    drips.SetActive(false);
    return drips;
}

// --- The orchard ---

constexpr Vector2 kOnBranch{1.3f, 2.55f};
constexpr Vector2 kUnderTree{0.4f, -0.7f};
constexpr Vector2 kOnCushion{-1.7f, -0.45f};

SceneObject& AddBees(SceneObject& picture) {
    SceneObject& swarm = picture.AddChild("Bees");
    swarm.SetLocalPosition({kOnBranch + Vector2(0, 2), 0});
    // The unequal periods keep the three bees from flying in step.
    for (const auto& [height, period] : {std::pair{0.7f, 1.7f}, {0.0f, 2.3f}, {-0.8f, 2.9f}}) {
        // A bee turns back a quarter and three quarters of the way through its wave, at 0.425 s
        // and 1.275 s for a period of 1.7 s, and is mirrored at those moments. Ease::Step makes
        // the flip sudden; a gradual one would squeeze the bee through zero width.
        const float quarter = period / 4;
        Animate(Rescue::AddProp(swarm, "bee", kBehind + 2, {0, height}, 0.8f),
                Clip()
                    .MoveByX(Keys::Wave(1.7f, period))
                    .MoveByY(Keys::Pulse(0.25f, -0.25f, period))
                    .StretchBy({{0, {-1, 1}}, {quarter, {1, 1}, Ease::Step}, {3 * quarter, {-1, 1}, Ease::Step}})
                    .Loop());
    }
    return swarm;
}

Rescue::Task LureBees(const Rescue& rescue, SceneObject& swarm) {
    constexpr Vector2 kAside{-3.6f, 0.1f};
    constexpr float kScale = 0.6f;
    SceneObject& flowers = Rescue::AddHiddenProp(rescue.Picture(), "flowers", kBehind, kAside, kScale);
    // Moves the parent of the bees, so their own loops go on undisturbed. The start is read now,
    // while building, so the swarm must already be in place; it ends at (-3.6, 1.2), above the
    // flowers.
    const Clip follow = Clip()
                            .On(swarm)
                            .Position({{0, Vector2(swarm.LocalPosition())}, {1.4f, kAside + Vector2(0, 1.1f)}})
                            .Scale(Keys::Ramp(1, 0.55f, 1.4f));
    return {
        .prop = "flowers", .destination = kAside, .scale = kScale, .outcome = Rescue::Reveal(flowers).Append(follow)};
}

Rescue::Task LeanLadder(const Rescue& rescue, const Pesteh& pesteh) {
    constexpr Vector2 kAgainstBranch{2.5f, 1.1f};
    constexpr Vector2 kOnRung{2.5f, 1.1f};
    constexpr float kScale = 1.2f;
    SceneObject& ladder = Rescue::AddHiddenProp(rescue.Picture(), "ladder", kBehind, kAgainstBranch, kScale);
    Timeline outcome;
    outcome.Append(pesteh.Feel(Pesteh::kGlad)).Append(Rescue::Reveal(ladder));
    // Two jumps bring him down, with the ladder as a stop between them. The second ends under the
    // tree, where the cushion's jump begins.
    outcome.Append(pesteh.Jump(kOnBranch, kOnRung)).Append(pesteh.Jump(kOnRung, kUnderTree));
    return {.prop = "ladder", .destination = kAgainstBranch, .scale = kScale, .outcome = outcome};
}

Rescue::Task BringCushion(const Rescue& rescue, const Pesteh& pesteh) {
    constexpr float kScale = 1;
    SceneObject& cushion = Rescue::AddHiddenProp(rescue.Picture(), "cushion", kBehind + 1, kOnCushion, kScale);
    return {.prop = "cushion",
            .destination = kOnCushion,
            .scale = kScale,
            .outcome = Rescue::Reveal(cushion).Append(pesteh.Jump(kUnderTree, kOnCushion))};
}

// --- The snow ---

constexpr Vector2 kInSnow{-0.5f, -0.3f};

void AddSnowfall(SceneObject& picture) {
    constexpr float kSkyHeight = 11;
    // With a drift of -1.6 over a lifetime of 14 s, a flake sinks 22.4 units, from 11 down to
    // about -11.4. Prewarming has the air full of snow from the first moment instead of letting it
    // fill from the top.
    AddParticles(picture,
                 {.sprites = {"fx/dot"},
                  .looping = true,
                  .prewarm = true,
                  .rate = 12,
                  .shape = ParticleShape::Box({14, 0.1f}),
                  .lifetime = 14,
                  .size = {0.1f, 0.24f},
                  .drift = {-0.15f, -1.6f},
                  .sway = 0.3f},
                 kInFront + 2)
        .Object()
        .SetLocalPosition({0, kSkyHeight, 0});
}

Rescue::Task DigOut(const Rescue& rescue, const Pesteh& pesteh) {
    // Visible from the start and sorted in front of the puppy, so he looks buried until this task
    // is won.
    SceneObject& drift = Rescue::AddProp(rescue.Picture(), "snowdrift", kInFront, kInSnow);
    Timeline outcome;
    outcome.Append(rescue.Burst(kInSnow, Spray("fx/dot", kWater))).Append(Hear("obstacle/ice_break"));
    // The drift is flattened to nothing rather than hidden. He then jumps on the spot, so kInSnow
    // remains his place for the tasks that follow.
    outcome.Append(Clip().On(drift).ScaleY(Keys::Ramp(1, 0, 0.5f))).Append(pesteh.Jump(kInSnow, kInSnow));
    // Ends on a downward stroke without swinging back, since the shovel vanishes after its use.
    const Clip dig = Clip().RotateBy({{0, 0}, {0.2f, 20}, {0.4f, -45}, {0.6f, 20}, {0.8f, -45}, {1, 20}, {1.2f, -45}});
    return {
        .prop = "shovel", .destination = kInSnow + Vector2(1.9f, 1.2f), .scale = 0.8f, .use = dig, .outcome = outcome};
}

Rescue::Task PutHatOn(const Pesteh& pesteh) {
    constexpr Vector2 kCrown{0, 1.72f};
    constexpr float kScale = 0.62f;
    SceneObject& hat = Rescue::AddHiddenProp(pesteh.head, "hat", kOnHead, kCrown, kScale);
    // The worn hat is placed relative to his head, but the flight needs a point in the picture:
    // -0.3 + 1.4 + 1.72 puts it at y = 2.82. This holds as long as he stands at kInSnow with the
    // body at his origin.
    return {.prop = "hat",
            .destination = kInSnow + Vector2(pesteh.head.LocalPosition()) + kCrown,
            .scale = kScale,
            .outcome = Rescue::Reveal(hat).Append(Hear("home/bark").Lasting(0.5f))};
}

Rescue::Task LightFire(const Rescue& rescue, const Pesteh& pesteh) {
    constexpr Vector2 kBesideHim = kInSnow + Vector2(2.6f, 0.8f);
    constexpr float kScale = 0.7f;
    SceneObject& brazier = Rescue::AddHiddenProp(rescue.Picture(), "brazier", kInFront, kBesideHim, kScale);
    // The glow is a child of the brazier, so both are revealed together, but it is sorted behind
    // the puppy. Its scale of 8 to 9 is multiplied by the brazier's 0.7, giving 5.6 to 6.3.
    SpriteRenderer& glow = AddSprite(brazier, "fx/glow", kBehind);
    glow.color = Color::Hex(0xFFA030, 0.7f);
    Animate(glow.Object(), Clip().Scale(Keys::Pulse(8, 9, 0.7f)).Loop());
    AddParticles(brazier,
                 {.sprites = {"fx/sparkle"},
                  .looping = true,
                  .rate = 6,
                  .shape = ParticleShape::Cone(90, 40, 0.5f),
                  .speed = {2, 3},
                  .size = 0.35f,
                  .color = Theme::kGold,
                  .colorOverLifetime = Gradient::FadeOut(0.5f)},
                 kInFront + 1);
    // In this level he shivers until the fire is lit, whether the hat comes before or after it.
    return {.prop = "brazier",
            .destination = kBesideHim,
            .scale = kScale,
            .outcome = Rescue::Reveal(brazier).Append(pesteh.Feel(Pesteh::kGlad).Lasting(0.6f))};
}

}  // namespace

void BuildPoolRescue(SceneObject& root) {
    Rescue rescue(root, "pool", "Help/Pool");
    SceneObject& raft = Rescue::AddProp(rescue.Picture(), "raft", kBehind, kOnRaft);
    // Rocks with the same 2.4 s period as the sad mood. The puppy is not a child of the raft, so
    // its rocking does not tilt him.
    Animate(raft, Clip().RotateBy(Keys::Wave(2.5f, 2.4f)).Loop());
    const Pesteh pesteh = AddPesteh(rescue.Picture(), kOnRaft, kPesteh, Pesteh::kSad);
    // One set of drips serves two tasks: the buoy's outcome turns it on and the towel's turns it
    // off, which is why the towel belongs to a later group.
    SceneObject& drips = AddDrips(pesteh);

    rescue.OpenWith(pesteh);
    rescue.AddGroup({ThrowBuoy(rescue, pesteh, drips)});
    rescue.AddGroup({RubDry(rescue, pesteh, drips), Feed(rescue, pesteh)});
    rescue.FinishWith(pesteh, kOnShore);
}

void BuildOrchardRescue(SceneObject& root) {
    Rescue rescue(root, "orchard", "Help/Orchard");
    const Pesteh pesteh = AddPesteh(rescue.Picture(), kOnBranch, kPesteh, Pesteh::kSad);

    rescue.OpenWith(pesteh);
    // One task per group forces the order: the bees leave, then he climbs down, then he reaches
    // the cushion from under the tree.
    rescue.AddGroup({LureBees(rescue, AddBees(rescue.Picture()))});
    rescue.AddGroup({LeanLadder(rescue, pesteh)});
    rescue.AddGroup({BringCushion(rescue, pesteh)});
    rescue.FinishWith(pesteh, kOnCushion);
}

void BuildWinterRescue(SceneObject& root) {
    Rescue rescue(root, "winter", "Help/Winter");
    const Pesteh pesteh = AddPesteh(rescue.Picture(), kInSnow, kPesteh, Pesteh::kShivering);
    AddSnowfall(rescue.Picture());

    rescue.OpenWith(pesteh);
    rescue.AddGroup({DigOut(rescue, pesteh)});
    rescue.AddGroup({PutHatOn(pesteh), LightFire(rescue, pesteh)});
    rescue.FinishWith(pesteh, kInSnow);
}
