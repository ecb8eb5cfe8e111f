/*
 * The templates of four kinds of flying icon are built here: a plain goal, an egg, a gem and an
 * owl. AttachFlyer gives each its icon renderer and a set of default curves, and the builder then
 * overrides what makes its flight different, so it has to be called first. Shadows, particles and
 * the owl's wings are added on top of that. OverHud puts the sprites on the layer of the
 * interface.
 */
#include "content/match3/screens/FlyingGoals.hpp"

#include "content/match3/EffectLayers.hpp"
#include "content/match3/screens/HudParticles.hpp"
#include "content/theme/Theme.hpp"
#include "match3/level/hud/FlyingLevelTarget.hpp"
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"

namespace {

// Two steps below the icons, because the owl's wings take the step between, kOverHud - 1. A shadow
// thus falls beneath the wings too.
constexpr int kShadowOrder = CanvasOrder::kOverHud - 2;

// An order counts only within its sorting layer, so the layer has to be set along with it.
SpriteRenderer& OverHud(SpriteRenderer& renderer, int order = CanvasOrder::kOverHud) {
    renderer.sortingLayer = "UI";
    renderer.sortingOrder = order;
    return renderer;
}

void BuildShadow(SceneObject& root) {
    root.Add<PooledComponent>();
    OverHud(AttachSprite(root, "fx/shadow"), kShadowOrder).color = Color::Black().WithAlpha(0.25f);
}

template <class Flyer = FlyingLevelTarget>
Flyer& AttachFlyer(SceneObject& root, float duration) {
    auto& flyer = root.Add<Flyer>();
    flyer.icon = OverHud(root.AddChild("Icon").Add<SpriteRenderer>());
    flyer.icon->drawMode = SpriteDrawMode::Sliced;
    flyer.duration = duration;
    flyer.durationIncreasePerUnitDistanceFromGridCenter = 0.015f;
    // The icon lingers first: at 0.4 of the time it has covered 0.25 of the way. The other 0.75
    // takes the remaining 0.6, which is twice the average pace of the first part.
    flyer.moveCurve = {{0, 0, 0, 0.9f}, {0.4f, 0.25f, 0.5f, 0.5f}, {1, 1, 2.4f, 0}};
    flyer.scaleCurve = {{0, 0.9f}, {0.3f, 1.2f}, {1, 0.85f}};
    flyer.takeoffHeigh = -2;
    flyer.backoff = 0.7f;
    return flyer;
}

void CastShadow(SceneObject& root) {
    auto& shadow = root.Add<FlyingItemShadowManager>();
    shadow.shadowTemplate = DefineTemplate<PooledComponent>("FlyingGoalShadow", BuildShadow);
    shadow.sizeIncreaseRatio = 0.6f;
    shadow.distanceIncreaseRatio = 0.9f;
}

/// A piece that is collected flies off whole, so its cell would have nothing else to show for the match.
void FlashOnTakeOff(SceneObject& root) {
    // Each layer is a copy, because the elements of an initializer list are const and this one is
    // changed and then moved from.
    for (ParticleSettings layer : {EffectLayers::Ripple(1.7f, 0.28f), EffectLayers::Sparkles(5, 5)}) {
        // In world space the particles stay where the piece took off. In local space they would
        // travel along with the icon.
        layer.space = ParticleSpace::World;
        AttachHudParticles(root.AddChild("TakeOff"), std::move(layer));
    }
}

void BuildEgg(SceneObject& root) {
    auto& flyer = AttachFlyer(root, 1);
    // These two have the opposite signs to the defaults of AttachFlyer, which turns the dip at the
    // start into a rise.
    flyer.takeoffHeigh = 2;
    flyer.backoff = -2;
    flyer.scaleCurve = {{0, 0.6f}, {0.3f, 1.5f}, {0.6f, 1.4f}, {1, 0.9f}};
    CastShadow(root);
}

void BuildGem(SceneObject& root) {
    auto& flyer = AttachFlyer(root, 0.6f);
    flyer.initialPoolSize = 8;
    flyer.scaleCurve = {{0, 0.3f}, {0.25f, 0.9f}, {1, 0.7f}};
    // At 18 a second, each living 0.25 seconds, about four or five sparkles are visible at a time.
    // World space leaves them behind as a short trail.
    AttachHudParticles(root.AddChild("Twinkles"), {.sprites = {"fx/sparkle"},
                                                   .looping = true,
                                                   .rate = 18,
                                                   .shape = ParticleShape::Circle(0.3f),
                                                   .lifetime = 0.25f,
                                                   .size = 0.5f,
                                                   .sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0),
                                                   .space = ParticleSpace::World});
}

// One set of angles serves both wings, because BuildOwl mirrors the left shoulder with a scale of
// -1. The paths begin with the names that it gives the shoulders, so these must change together.
Clip WingBeat(std::string name, const Keyframes<>& angles) {
    return Clip(std::move(name)).On("Right/owl_wing").RotateBy(angles).On("Left/owl_wing").RotateBy(angles);
}

void BuildOwl(SceneObject& root) {
    auto& flyer = AttachFlyer<FlyingLevelTarget_Owl>(root, 1.3f);
    // AttachFlyer has already handed this renderer to the flyer, so it stays in place but is
    // switched off, and the owl's own sprites show instead.
    flyer.icon->SetEnabled(false);
    flyer.takeoffHeigh = 3;
    flyer.backoff = -3;
    flyer.moveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    flyer.scaleCurve = {{0, 1}, {0.4f, 1.6f}, {1, 0.9f}};
    // These are the names of the clips that are added to the CutoutCharacter below. WingBeat takes
    // them from these fields, so that the two cannot drift apart.
    flyer.IdleToFly = "takeOff";
    flyer.flyAnim = "fly";

    SceneObject& owl = root.AddChild("Owl");
    for (const auto& [side, direction] : {std::pair{"Right", 1.0f}, {"Left", -1.0f}}) {
        SceneObject& shoulder = owl.AddChild(side);
        shoulder.SetLocalScale({direction, 1, 1});
        OverHud(AddSprite(shoulder, "board/obstacles/owl_wing", 0, {0.3f, 0.02f}), CanvasOrder::kOverHud - 1);
    }
    OverHud(AddSprite(owl, "board/obstacles/owl_body"));
    owl.Add<CutoutCharacter>()
        .Add(WingBeat(flyer.IdleToFly, Keys::Ramp(-40, 30, 0.15f)))
        .Add(WingBeat(flyer.flyAnim, Keys::Wave(45, 0.24f, 30)));
}

}  // namespace

FlyingLevelTarget& FlyingGoalTemplate() {
    return DefineTemplate<FlyingLevelTarget>("FlyingGoal", [](SceneObject& root) {
        AttachFlyer(root, 0.7f).initialPoolSize = 8;
        CastShadow(root);
        FlashOnTakeOff(root);
    });
}

FlyingLevelTarget& FlyingEggTemplate() {
    return DefineTemplate<FlyingLevelTarget>("FlyingEggGoal", BuildEgg);
}

FlyingLevelTarget& FlyingGemTemplate() {
    return DefineTemplate<FlyingLevelTarget>("FlyingGemGoal", BuildGem);
}

FlyingLevelTarget& FlyingOwlTemplate() {
    // BuildOwl adds a FlyingLevelTarget_Owl, but the template is handed out as a
    // FlyingLevelTarget, so that callers can use it like the other three.
    return DefineTemplate<FlyingLevelTarget>("FlyingOwlGoal", BuildOwl);
}
