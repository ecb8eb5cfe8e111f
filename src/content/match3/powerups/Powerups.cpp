/*
 * Four builders each fill the root object of one powerup's template, and AddPowerupTemplates
 * appends the finished templates to the provider. Each builder starts with AttachPowerup, which
 * adds the parts that all four share, and then tunes the clearer that it gets back. The pinwheel
 * needs more than timings: Swoop gives it two flights, and it defines two particle effects of its
 * own.
 */
#include "content/match3/powerups/Powerups.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/BoardEffects.hpp"
#include "content/match3/BoardGraphics.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/powerups/PowerupLooks.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/powerups/PowerupItemListener.hpp"
#include "match3/presentation/powerups/PowerupGraphics.hpp"
#include "platform/scene/Templates.hpp"

using namespace EffectLayers;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

// Returns the clearer so that the builder can set its timings. Nothing here checks that the two
// template arguments belong together, so the caller has to pair a clearer with its own graphic
// manager.
template <class Powerup, class GraphicManager>
Powerup& AttachPowerup(SceneObject& root) {
    auto& powerup = root.Add<Powerup>();
    root.Add<GraphicManager>().gridContentGraphicProvider = GraphicProvider();
    root.Add<PowerupItemListener>().createdFromMatch.Add(Sound("powerup/create"), &ScriptableAudio::Play);
    return powerup;
}

void BuildRocket(SceneObject& root) {
    auto& rocket = AttachPowerup<LineClearer, LineClearerGraphicManager>(root);
    rocket.interval = 0.045f;
    rocket.unoccupyDelay = 0.1f;
    // Long enough for its halves to leave the tallest screen.
    rocket.keepAlive = 0.6f;
}

void BuildBomb(SceneObject& root) {
    auto& bomb = AttachPowerup<AreaClearer, AreaClearerGraphicManager>(root);
    // Shared with the bomb's looks through PowerupLooks.hpp, so that the wait and the swelling
    // keep the same length when one number changes.
    bomb.delay = kBombFuseSeconds;
    bomb.explosionRangeCurve = AnimationCurve::EaseOut(0, 0, 0.2f, 1);
    bomb.unoccupyDelay = 0.15f;
}

void BuildOrb(SceneObject& root) {
    auto& orb = AttachPowerup<ColorClearer, ColorClearerGraphicManager>(root);
    orb.interval = 0.055f;
    orb.delay = 0.55f;
    orb.unoccupyDelay = 0.18f;
}

/// It hops up, hangs for a moment, and swoops.
FlightProperties Swoop(float takeoffSeconds, float flySeconds, float size) {
    // Both tilt curves begin and end at 0, so the item is upright whenever one phase hands over to
    // the next. The slopes of flyCurve, 0.2 at the start and 1.8 at the end, make the flight set
    // off slowly and arrive fast.
    return {.relativeTakeoffRadius = 0.5f,
            .maxTakeoffDistance = 1.4f,
            .takeoffDuration = takeoffSeconds,
            .takeoffCurve = AnimationCurve::EaseOut(0, 0, 1, 1),
            .takeoffScaleCurve = AnimationCurve::EaseOut(0, 0, 0.7f, 1),
            .takeOffTiltCurve = {{0, 0}, {0.5f, -12}, {1, 0}},
            .minMaxTakeoffAngle = {50, 110},
            .flyDuration = flySeconds,
            .flyingScale = size,
            .flyCurve = {{0, 0, 0.2f, 0.2f}, {1, 1, 1.8f, 1.8f}},
            .landingThresold = 0.7f,
            .landingScaleCurve = AnimationCurve::EaseIn(0, 0, 1, 1),
            .landingTiltCurve = {{0, 0}, {0.5f, 18}, {1, 0}}};
}

void BuildPinwheel(SceneObject& root) {
    auto& pinwheel = AttachPowerup<FlyingClearer, FlyingClearerGraphicManager>(root);
    pinwheel.properties = Swoop(/*takeoffSeconds=*/0.38f, /*flySeconds=*/0.55f, /*size=*/1.55f);
    // The combined flight is slower than the plain one: takeoff and flight add up to 1.15 seconds
    // against 0.93.
    pinwheel.comboProperties = Swoop(/*takeoffSeconds=*/0.5f, /*flySeconds=*/0.65f, /*size=*/1.6f);
    pinwheel.explodeAdjacentDelay = 0.06f;
    pinwheel.explodeAdjacentParticleTemplate = DefineBoardEffect(
        "PinwheelGust", {Bloom("fx/shockwave", 3, 0.3f, Theme::kTurquoise), Streaks(10, 9, Theme::kTurquoise)});
    pinwheel.applyParticleTemplate = DefineBoardEffect(
        "PinwheelStrike", {Flash(2.6f, 0.3f), Ripple(2.1f, 0.3f), Glint(2, 0.22f),
                           Debris({"fx/confetti_1", "fx/confetti_2"}, 12, 0.24f,
                                  ParticleColor::AnyOf({Theme::kTurquoise, Theme::kCream, Theme::kGold}))});
}

}  // namespace

void AddPowerupTemplates(GridContentProvider& provider) {
    // In each of these lines the type argument names the clearer that the builder adds through
    // AttachPowerup, so the two have to change together.
    provider.itemTemplates.emplace_back(DefineTemplate<LineClearer>("Rocket", BuildRocket));
    provider.itemTemplates.emplace_back(DefineTemplate<AreaClearer>("Bomb", BuildBomb));
    provider.itemTemplates.emplace_back(DefineTemplate<ColorClearer>("Orb", BuildOrb));
    provider.itemTemplates.emplace_back(DefineTemplate<FlyingClearer>("Pinwheel", BuildPinwheel));
}
