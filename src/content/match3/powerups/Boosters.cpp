/*
 * Builds the four boosters in the scene, hammer, gun, anvil and shuffle, and ties each to its
 * button in the bar. A booster is an object with its data, curves and hidden props, and its
 * component shows the props when it is used. For the hammer, gun and shuffle, clips call back into
 * the component at set times, so the key times below also set the pace of the game logic. Moving
 * such a time moves the hit, the shot or the shuffle with it.
 */
#include "content/match3/powerups/Boosters.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/BoardGraphics.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/powerups/BoosterScreens.hpp"
#include "content/services/BoosterAssets.hpp"
#include "match3/powerups/boosters/BoosterButton.hpp"
#include "match3/powerups/boosters/BoosterExploders.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Scenes.hpp"

using namespace EffectLayers;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

// Tools lie over the board's effects. Smoke and rays go one or two below this order, and the
// cannon's barrel and wheel one and two above.
constexpr int kToolOrder = BoardOrder::kEffects + 20;

/// A hidden child for a booster to show.
SceneObject& AddProp(const Component& booster, std::string name) {
    SceneObject& prop = booster.Object().AddChild(std::move(name));
    prop.SetActive(false);
    return prop;
}

/// Layers that play together whenever the first is told to.
ParticleSystem& AddBurst(SceneObject& parent, std::vector<ParticleSettings> layers) {
    // The first layer hangs on the parent and the others on the first, which is what makes them
    // play with it. The list must hold at least one layer, as the first is returned by reference.
    ParticleSystem* first = nullptr;
    for (ParticleSettings& layer : layers) {
        // Otherwise a burst inside a prop would go off as soon as the prop is shown, and not at
        // its moment in the clip.
        layer.playOnEnable = false;
        ParticleSystem& system = AddParticles(first ? first->Object() : parent, std::move(layer), BoardOrder::kEffects);
        first = first ? first : &system;
    }
    return *first;
}

void AddSmokeTrail(SceneObject& object) {
    // Puffs come by distance, so a tool that stands still gives no smoke. They live in world space
    // and stay behind where they were let out, shrinking to nothing.
    AddParticles(object,
                 {.sprites = {"fx/smoke_1", "fx/smoke_2"},
                  .looping = true,
                  .rateOverDistance = 4,
                  .shape = ParticleShape::Circle(0.25f),
                  .lifetime = {0.25f, 0.4f},
                  .speed = {0.3f, 1.2f},
                  .size = {0.35f, 0.6f},
                  .rotation = {0, 360},
                  .color = Theme::kCream,
                  .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0),
                  .space = ParticleSpace::World},
                 kToolOrder - 1);
}

/// The icon, stood upright on the end of its handle. Returns the place of its head.
SceneObject& AddHammerPicture(SceneObject& grip) {
    // The icon is drawn at a slant, and this angle cancels it. The picture is raised so that the
    // grip's origin falls on the end of the handle, and turning the grip then swings the whole
    // hammer about the hand.
    constexpr float kIconLean = 35;
    SceneObject& upright = grip.AddChild("Upright");
    upright.SetLocalPosition({0, 0.7f, 0});
    upright.SetLocalAngle(kIconLean);
    upright.SetLocalScale(0.7f);
    AddSprite(upright, "ui/icons/hammer", kToolOrder, {0.18f, 0.12f});

    // An empty object that marks the head and turns with the grip, so that whatever is added to it
    // follows the swing.
    SceneObject& head = grip.AddChild("Head");
    head.SetLocalPosition({0, 1.1f, 0});
    return head;
}

void AnimateHammer(BoosterCellExploder& hammer, SceneObject& grip) {
    constexpr float kRaised = 20;
    constexpr float kDown = 90;
    constexpr float kImpact = 0.26f;
    constexpr float kAloft = 1.35f;
    hammer.anim = hammer.graphics->Add<Animator>();
    // Ends raised by 20 and enlarged to 1.35, which is where "Hit" takes over. Both clips use the
    // same constants, so that the hammer does not jump between them.
    hammer.anim->Add(Clip("Move").On(grip).Scale(Keys::Ramp(1, kAloft, 0.3f)).Rotation(Keys::Ramp(0, kRaised, 0.3f)))
        .OnTrigger();
    // Swings back to -20, then comes down to 90 at 0.26 while shrinking to its real size, as if
    // falling onto the board. The component hears of the hit at that very key, so that the effect
    // and the picture agree, and of the end after the last key at 0.5.
    hammer.anim
        ->Add(Clip("Hit")
                  .On(grip)
                  .Rotation({{0, kRaised},
                             {0.17f, -20, Ease::Out},
                             {kImpact, kDown, Ease::In},
                             {0.33f, kDown},
                             {0.5f, 45, Ease::Out}})
                  .Scale({{0.17f, kAloft}, {kImpact, 1, Ease::In}})
                  .At(0, Sound("powerup/hammer_swing"), &ScriptableAudio::Play)
                  .At(kImpact, hammer, &BoosterCellExploder::OnGraphicsAnimationHit)
                  .AtEnd(hammer, &BoosterCellExploder::OnGraphicsAnimationFinished))
        .OnTrigger();
}

BoosterCellExploder& AddHammer(SceneObject& parent) {
    auto& hammer = parent.AddChild("HammerBooster").Add<BoosterCellExploder>();
    hammer.data = HammerData();
    hammer.graphics = AddProp(hammer, "Tool");
    // Places the grip beside the cell. The head is 1.1 up the grip, and a turn of 90 lays it 1.1
    // to the left, so the blow lands at 1.1 - 1.1 = 0, the cell's own column. Change this along
    // with the head's height.
    hammer.cellStopOffset = {1.1f, 0.65f, 0};
    hammer.prepareCurve = AnimationCurve::EaseOut(0, 0, 0.35f, 1);
    hammer.returnCurve = AnimationCurve::EaseIn(0, 0, 0.3f, 1);
    hammer.ps = AddBurst(hammer.Object(), {Bloom("fx/shockwave", 3, 0.3f, Theme::kSunlight), Glint(2.8f, 0.22f),
                                           Streaks(12, 12), Debris({"fx/star"}, 7, 0.4f, Theme::kGold)});

    SceneObject& grip = hammer.graphics->AddChild("Grip");
    // The shadow manager sits on the head and not on the tool, so that the shadow keeps under the
    // part that strikes.
    hammer.shadowManager = AddHammerPicture(grip).Add<FlyingItemShadowManager>();
    hammer.shadowManager->shadowTemplate = RoundShadowTemplate();
    hammer.shadowManager->sizeIncreaseRatio = 1.5f;
    hammer.shadowManager->distanceIncreaseRatio = 3;
    AnimateHammer(hammer, grip);
    return hammer;
}

BoosterColumnExploder& AddAnvil(SceneObject& parent) {
    auto& anvil = parent.AddChild("AnvilBooster").Add<BoosterColumnExploder>();
    anvil.data = AnvilData();
    anvil.graphics = AddProp(anvil, "Tool");
    // It hangs for a moment, as anvils do.
    anvil.speedCurve = AnimationCurve::Polyline({{0, 0.3f}, {0.3f, 1}, {0.5f, 20}, {1, 34}});
    // On the prop itself and not on the picture, so that the drop clip's stretching leaves the
    // smoke alone.
    AddSmokeTrail(*anvil.graphics);

    SceneObject& picture = AddSprite(*anvil.graphics, "ui/icons/anvil", kToolOrder, {0, 0.2f}).Object();
    picture.SetLocalScale(0.62f);
    // Pops up from nothing, goes wide and low at 1.08 by 0.92 as if gathering itself, then narrow
    // and tall at 0.92 by 1.12 for the fall.
    anvil.anim = picture.Add<ClipPlayer>(
        Clip("Drop")
            .StretchBy({{0, {0, 0}}, {0.22f, {1, 1}, Ease::OutBack}, {0.35f, {1.08f, 0.92f}}, {0.55f, {0.92f, 1.12f}}})
            .RotateBy(Keys::Shake(10, 0.45f)));
    return anvil;
}

/// Rolls in from the left, draws breath, and is thrown back out by its own shot.
void BuildCannon(BoosterRowExploder& gun) {
    // `kReady` is when the component is called, and `kShot`, at 0.52, when the barrel kicks and
    // the blast plays. Keys near the shot are written relative to it, so that they move together.
    constexpr float kReady = 0.45f;
    constexpr float kShot = kReady + 0.07f;
    constexpr float kAway = -2.5f;
    /// It stands half over the first cell, for beside the widest boards there is no room.
    constexpr float kInPlace = 0.65f;

    // The clip moves the carriage and not the prop, so that the blast, which hangs on the prop,
    // stays where the shot was fired while the cannon recoils.
    SceneObject& carriage = gun.revolver->AddChild("Carriage");
    carriage.SetLocalScale(1.25f);
    SpriteRenderer& barrel = AddSprite(carriage, "board/boosters/cannon_barrel", kToolOrder + 1, {0, 0.1f});
    SpriteRenderer& wheel = AddSprite(carriage, "board/boosters/cannon_wheel", kToolOrder + 2, {-0.1f, -0.22f});
    ParticleSystem& blast = AddBurst(*gun.revolver, {Puffs({"fx/smoke_1", "fx/smoke_2"}, 8, 0.9f, 6),
                                                     Puffs({"fx/flame"}, 5, 1, 5), Glint(2.6f, 0.2f)});
    // In front of the muzzle of the cannon in its place: 0.65 + 0.9 = 1.55.
    blast.Object().SetLocalPosition({kInPlace + 0.9f, 0.1f, 0});

    // The wheel turns from 400 to 0 on the way in and back to 400 on the way out, so it rolls in
    // the direction of travel. The callback is named for a finished animation but comes at 0.45,
    // while the clip runs on to 1.1, so the prop has to stay active until then.
    Animate(*gun.revolver,
            Clip("Fire")
                .On(carriage)
                .PositionX({{0, kAway},
                            {0.28f, kInPlace, Ease::Out},
                            {kShot, kInPlace},
                            {0.65f, 0.2f, Ease::Out},
                            {1.1f, kAway, Ease::In}})
                .On(wheel)
                .Rotation({{0, 400}, {0.28f, 0, Ease::Out}, {kShot, 0}, {1.1f, 400}})
                .On(barrel)
                .Squash({{0.25f, 1}, {kShot - 0.02f, 1.3f}, {kShot + 0.04f, 0.8f, Ease::Out}, {0.8f, 1, Ease::OutBack}})
                .At(kReady, gun, &BoosterRowExploder::OnGraphicsAnimationFinished)
                .At(kShot, blast, [&blast] { blast.Play(); }));
}

BoosterRowExploder& AddGun(SceneObject& parent) {
    auto& gun = parent.AddChild("GunBooster").Add<BoosterRowExploder>();
    gun.data = GunData();
    gun.speed = 21;
    gun.revolver = AddProp(gun, "Cannon");
    BuildCannon(gun);
    // A prop apart from the cannon, so that it can be shown and moved while the cannon rolls away.
    // Its smoke trail goes with it.
    gun.projectile = AddProp(gun, "Cannonball");
    AddSprite(*gun.projectile, "board/boosters/cannonball", kToolOrder).Object().SetLocalScale(1.3f);
    AddSmokeTrail(*gun.projectile);
    return gun;
}

BoosterShuffle& AddShuffle(SceneObject& parent) {
    constexpr float kMoveStart = 0.45f;
    constexpr float kEnd = 1.1f;
    auto& shuffle = parent.AddChild("ShuffleBooster").Add<BoosterShuffle>();
    shuffle.data = ShuffleData();
    shuffle.moveDuration = 0.7f;
    shuffle.moveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    shuffle.graphic = AddProp(shuffle, "Whirl");

    // Rays, particles and icon share this parent, so one scale and one rotation in the clips move
    // them all.
    SceneObject& emblem = shuffle.graphic->AddChild("Emblem");
    SpriteRenderer& rays = AddSprite(emblem, "fx/rays", kToolOrder - 2);
    rays.color = Theme::kSunlight;
    rays.Object().SetLocalScale(6);
    AddParticles(emblem, Inflow(3.2f, 50, AnyPieceColor()), kToolOrder - 1);
    AddSprite(emblem, "ui/icons/shuffle", kToolOrder);

    shuffle.anim = shuffle.graphic->Add<Animator>();
    // Holds the emblem at size 0, so that it is not seen at full size between the showing of the
    // prop and the trigger "Play".
    shuffle.anim->Add(Clip("Idle").On(emblem).Scale({{0, 0}}));
    // The emblem is at full size by 0.3, before the component's first call at 0.45. The second
    // call, at 0.85, falls on the key where it starts to shrink, and the prop is put away only at
    // the end, when its size is 0. The turn of -720 is two full rounds, so the icon ends upright.
    shuffle.anim
        ->Add(Clip("Play")
                  .On(emblem)
                  .Scale({{0, 0}, {0.3f, 1.2f, Ease::OutBack}, {kEnd - 0.25f, 1.2f}, {kEnd, 0, Ease::InBack}})
                  .Rotation({{0.3f, 0}, {kEnd, -720}})
                  .At(0.3f, Sound("board/shuffle"), &ScriptableAudio::Play)
                  .At(kMoveStart, shuffle, &BoosterShuffle::AnimationFinishCall)
                  .At(kEnd - 0.25f, shuffle, &BoosterShuffle::CoverDown)
                  .AtEnd(shuffle, &BoosterShuffle::DeactiveGraphic))
        .OnTrigger();
    return shuffle;
}

}  // namespace

// The bar has to exist before the buttons, and each booster before its button, which takes it by
// reference. The slots given here, 0 to 3, set the order on the screen.
SceneObject& AddBoosters(Scene& scene) {
    SceneObject& root = scene.Add("Boosters");
    SceneObject& bar = AddBoosterBar(scene);
    BoosterCellExploder& hammer = AddHammer(root);
    // The hammer alone needs its button back, as the place it starts from.
    hammer.hammerStartTransform = AddBoosterButton(bar, "Hammer", hammer, 0).Object();
    AddBoosterButton(bar, "Gun", AddGun(root), 1);
    AddBoosterButton(bar, "Anvil", AddAnvil(root), 2);
    AddBoosterButton(bar, "Shuffle", AddShuffle(root), 3);
    AddBoosterScreens(scene);
    return bar;
}
