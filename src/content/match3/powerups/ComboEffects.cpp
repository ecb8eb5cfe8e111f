/*
 * Builds what is seen and heard while two powerups join into one combo, and hands the results to
 * the provider as templates. Each builder fills an empty root with sprites, particles and a single
 * clip. In the three charging effects two pictures dance around each other and vanish at a fixed
 * moment, and the clip's last act is to switch the root off. Their parts are all inserted at 0, so
 * they stay in step only through shared times such as kMeeting and kEnd. The spinning pair is
 * different: it loops without end and leaves its two holders empty.
 */
#include "content/match3/powerups/ComboEffects.hpp"

#include "content/framework/Sounds.hpp"
#include "content/framework/Vibrations.hpp"
#include "content/match3/BoardEffects.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/powerups/PowerupLooks.hpp"
#include "match3/powerups/flying/SpinningPowerupPair.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"

using namespace EffectLayers;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

// Within an effect.
constexpr int kBehind = -1;
constexpr int kInFront = 1;

// The sorting group gives the whole effect one place in the order of the board, so kBehind and
// kInFront only rank the layers inside it.
void AttachEffect(SceneObject& root) {
    root.Add<PooledComponent>();
    root.Add<SortingGroup>().sortingOrder = BoardOrder::kEffects;
}

/// Two pictures swing apart, circle each other faster and faster, and meet again as the clip ends.
Clip AddDance(SceneObject& root, std::string_view first, std::string_view second, float seconds, float turns,
              float radius) {
    // The pictures hang from a child of their own, so that the dance can turn and be switched off
    // without touching the rest of the effect.
    SceneObject& floor = root.AddChild("Dance");
    Clip dance;
    // Easing in from rest is what makes the circling speed up; three turns come to -1080 degrees.
    // Both pictures disappear at `seconds`, just as they meet, so an effect that goes on after
    // that needs a picture of its own.
    dance.On(floor).Rotation(Keys::Ramp(0, -360 * turns, seconds, Ease::In)).Active({{0, true}, {seconds, false}});
    // The sign sends the first picture left and the second right. With a radius of 1.1 they stand
    // at -1.1 and 1.1 after 30% of the time and are drawn back to 0 during the rest.
    for (const auto& [sprite, side] : {std::pair(first, -1.0f), std::pair(second, 1.0f)}) {
        dance.On(AddSprite(floor, sprite))
            .PositionX({{0, 0}, {seconds * 0.3f, side * radius, Ease::Out}, {seconds, 0, Ease::InStrong}})
            .Scale(Keys::Ramp(1, 1.4f, seconds * 0.3f, Ease::OutBack));
    }
    return dance;
}

/// Light that swells and turns behind a combo while it charges.
Clip AddHalo(SceneObject& root, float size, float seconds) {
    SpriteRenderer& rays = AddSprite(root, "fx/rays", kBehind);
    rays.color = Theme::kSunlight;
    // The glow is a child of the rays, so it grows and turns with them and the clip has to move
    // only one object.
    AddSprite(rays.Object(), "fx/glow", kBehind).color = Theme::kSunlight;
    // The angle grows with the duration, which keeps the speed at 140 degrees a second: a halo of
    // 1.5 seconds turns by 210 degrees.
    return Clip()
        .On(rays)
        .Scale(Keys::Ramp(0, size, seconds, Ease::Out))
        .Rotation(Keys::Ramp(0, 140 * seconds, seconds, Ease::Linear));
}

// The keys carry the share of white, from 0 for the plain picture to 1. The clip keeps a reference
// to `picture`, so the renderer has to live as long as the clip does.
Clip WhiteningOf(SpriteRenderer& picture, Keyframes<> keys) {
    const auto whiten = [&picture](float share) { picture.overrides.SetFloat(Property::kHitEffectBlend, share); };
    return Clip().Drive(picture, whiten, std::move(keys));
}

void BuildTwoOrbs(SceneObject& root) {
    constexpr float kMeeting = 1;
    constexpr float kEnd = 1.5f;
    AttachEffect(root);
    AddParticles(root, Inflow(4, 70, AnyPieceColor()), kBehind);
    SpriteRenderer& orb = AddSprite(root, "board/powerups/orb", kInFront);

    // The large orb stays at scale 0 until the step at kMeeting, the moment at which the dance
    // hides its pair. It appears fully white, which covers the swap, and clears within 0.15
    // seconds. It is largest, 3.2, at 1.38 seconds, then shrinks to 0.8 while it whitens again.
    root.Add<Animator>().Add(
        Clip("Charge")
            .Insert(0, AddHalo(root, 9, kEnd))
            .Insert(0, AddDance(root, "board/powerups/orb", "board/powerups/orb", kMeeting, 3, 1.1f))
            .Insert(0, WhiteningOf(orb, {{kMeeting, 1}, {kMeeting + 0.15f, 0}, {kEnd, 1, Ease::InStrong}}))
            .On(orb)
            .Scale({{0, 0}, {kMeeting, 1.5f, Ease::Step}, {kEnd - 0.12f, 3.2f, Ease::Out}, {kEnd, 0.8f, Ease::In}})
            .Rotation({{kMeeting, 0}, {kEnd, -500, Ease::Linear}})
            .At(0, Sound("powerup/color"), &ScriptableAudio::Play)
            .At(kMeeting, Sound("powerup/combo"), &ScriptableAudio::Play)
            .AtEnd(Sound("powerup/color_big"), &ScriptableAudio::Play)
            .AtEnd(root, &SceneObject::SetActive, false));
}

/// Its ring keeps pace with the wave that clears the board.
PooledParticleSystem& RainbowWaveTemplate() {
    ParticleSettings ring = Bloom("fx/shockwave", 25, 0.6f, Theme::kGold);
    // An even growth moves the edge of the ring at a constant speed; an easing here would pull it
    // away from the wave.
    ring.sizeOverLifetime = AnimationCurve::Linear(0, 0, 1, 1);
    ring.colorOverLifetime = Gradient::FadeOut(0.5f);

    ParticleSettings stars =
        Debris({"fx/star", "fx/confetti_1", "fx/confetti_2", "fx/sparkle"}, 110, 0.55f, AnyPieceColor());
    // From here on the ready-made debris is retuned for the whole board: a wide range of speeds
    // spreads the stars, drag brakes the fast ones and gravity then pulls them down.
    stars.lifetime = {0.8f, 1.3f};
    stars.speed = {4, 24};
    stars.drag = 2.5f;
    stars.gravity = 7;
    // Clears any drift that came with the debris, so that only speed, drag and gravity move the
    // stars.
    stars.drift = {};
    return DefineBoardEffect("RainbowWave", {ring, Flash(9, 0.35f), Streaks(40, 34), stars, Glint(7, 0.25f)});
}

void BuildTwoBombs(SceneObject& root) {
    // The keys at 0.6, 0.62, 0.75, 0.85 and 0.9 below are absolute times. They must stay in order
    // between kMeeting and kEnd if either of these is changed.
    constexpr float kMeeting = 0.45f;
    constexpr float kEnd = 1.1f;
    AttachEffect(root);
    AddParticles(root, Inflow(3, 40, {Theme::kGold, Theme::kWarning}), kBehind);
    SpriteRenderer& bomb = AddSprite(root, "board/powerups/bomb");
    // The sparks hang from the bomb itself, so that they stay at its fuse while it grows and
    // shakes.
    AddFuseSparks(bomb.Object(), kInFront);

    // The white goes from 1 at the meeting to 0, back up to 0.5 at 0.75 seconds, to 0 again and to
    // 1 at the end, so the bomb blinks before it is due. The shaking is held back until the bomb
    // is visible and fills the remaining 0.65 seconds.
    Animate(root, Clip("Charge")
                      .Insert(0, AddHalo(root, 6, kEnd))
                      .Insert(0, AddDance(root, "board/powerups/bomb", "board/powerups/bomb", kMeeting, 1, 0.75f))
                      .Insert(0, WhiteningOf(
                                     bomb, {{kMeeting, 1}, {0.6f, 0}, {0.75f, 0.5f}, {0.85f, 0}, {kEnd, 1, Ease::In}}))
                      .On(bomb)
                      .Scale({{0, 0},
                              {kMeeting, 1.4f, Ease::Step},
                              {0.62f, 2.5f, Ease::OutBack},
                              {0.9f, 2.7f},
                              {kEnd, 3.5f, Ease::In}})
                      .Rotation(Keys::After(kMeeting, Keys::Shake(10, kEnd - kMeeting, 12)))
                      .At(0, Sound("powerup/area_charge"), &ScriptableAudio::Play)
                      .AtEnd(root, &SceneObject::SetActive, false));
}

/// Three lanes of light show where the rockets are about to go.
Clip AddLanes(SceneObject& root, float angle, float launchTime) {
    constexpr float kLength = 22;
    SpriteRenderer& lanes = AddSprite(root, "fx/beam", kBehind);
    lanes.color = Theme::kGold;
    lanes.SetSharedMaterial(Material::Additive());
    lanes.Object().SetLocalAngle(angle);
    // The lanes reach their full length and brightness at the launch and fade during the next 0.25
    // seconds, so this clip outlasts `launchTime`: a launch at 0.53 ends at 0.78.
    return Clip()
        .On(lanes)
        .ScaleX(Keys::Ramp(0, kLength, launchTime, Ease::In))
        .ScaleY({{0, 1}, {launchTime, 4}})
        .Alpha({{0, 0}, {launchTime, 0.55f}, {launchTime + 0.25f, 0}});
}

void BuildRocketAndBomb(SceneObject& root) {
    constexpr float kLaunch = 0.53f;
    AttachEffect(root);
    ParticleSettings flash = Glint(6, 0.25f);
    // Delays the flash until the moment at which the dance hides its two pictures.
    flash.startDelay = kLaunch;
    AddParticles(root, std::move(flash), kInFront);

    // Nothing replaces the pair after the dance. The root still has to stay on until the crossed
    // lanes have faded, which is why it is switched off at the end of the clip and not at kLaunch.
    root.Add<ClipPlayer>(
        Clip("Show")
            .Insert(0, AddLanes(root, 0, kLaunch))
            .Insert(0, AddLanes(root, 90, kLaunch))
            .Insert(0, AddDance(root, "board/powerups/rocket_vertical", "board/powerups/bomb", kLaunch, 1.5f, 0.8f))
            .At(0, Sound("powerup/combo"), &ScriptableAudio::Play)
            .At(kLaunch, Sound("powerup/area"), &ScriptableAudio::Play)
            .AtEnd(root, &SceneObject::SetActive, false));
}

void BuildSpinningPair(SceneObject& root) {
    constexpr float kRadius = 0.34f;
    constexpr float kTurnSeconds = 0.55f;
    auto& pair = root.Add<SpinningPowerupPair_3D>();
    pair.verticalEuler = {0, 0, 90};
    // The direction has an object of its own above the wheel. The clip keeps writing the wheel's
    // rotation, so a turn set on the wheel itself would be overwritten.
    pair.biDirectionTransform = root.AddChild("Direction");
    SceneObject& wheel = pair.biDirectionTransform->AddChild("Wheel");
    pair.firstPowerupHolder = wheel.AddChild("First");
    pair.secondPowerupHolder = wheel.AddChild("Second");
    pair.firstPowerupHolder->SetLocalPosition({-kRadius, 0, 0});
    pair.secondPowerupHolder->SetLocalPosition({kRadius, 0, 0});

    // The holders turn against the wheel, so that a rocket keeps pointing the way that it will fire.
    const Keyframes<> against = Keys::Ramp(0, 360, kTurnSeconds, Ease::Linear);
    // The angles of the wheel and a holder cancel out at every moment: after a quarter of the time
    // they are -90 and 90. This holds only while all three share the same duration and the linear
    // easing. A full turn ends where it began, so the loop shows no seam.
    pair.anim = root.Add<ClipPlayer>(Clip("Spin")
                                         .On(wheel)
                                         .Rotation(Keys::Ramp(0, -360, kTurnSeconds, Ease::Linear))
                                         .On(*pair.firstPowerupHolder)
                                         .Rotation(against)
                                         .On(*pair.secondPowerupHolder)
                                         .Rotation(against)
                                         .Loop());
}

}  // namespace

// The last template is handed out as SpinningPowerupPair although its builder adds
// SpinningPowerupPair_3D, so the one has to remain a kind of the other.
void FillComboEffects(FxProvider& fx) {
    fx.colorColorEffectTemplate = DefineTemplate<PooledComponent>("TwoOrbs", BuildTwoOrbs);
    fx.colorColorComboParticle = RainbowWaveTemplate();
    fx.colorColorExplodeVibration = HeavyVibration();

    fx.areaAreaEffectTemplate = DefineTemplate<PooledComponent>("TwoBombs", BuildTwoBombs);
    fx.areaAreaAppliedAudio = Sound("powerup/area_big");
    fx.areaAreaAppliedVibration = HeavyVibration();

    fx.areaLineComboShow = DefineTemplate<PooledComponent>("RocketAndBomb", BuildRocketAndBomb);
    fx.spinningPowerupPairTemplate = DefineTemplate<SpinningPowerupPair>("SpinningPair", BuildSpinningPair);
}
