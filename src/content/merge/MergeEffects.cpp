/*
 * Composes the garden's particle effects in code. Small recipes such as Sparkles and Dust each
 * describe one layer, and DefineEffect stacks a list of layers into a pooled template, sorted by
 * the shared layer table. The falling petals skip the pool and go straight onto a scene object.
 * The gather blast takes another path as well: it is made of UI particles and belongs to the
 * particle master.
 */
#include "content/merge/MergeEffects.hpp"

#include "content/merge/MergeAssets.hpp"
#include "content/theme/Theme.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "merge/views/ParticleMaster.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/particles/ParticleRenderer.hpp"
#include "platform/particles/ParticleSettings.hpp"
#include "platform/particles/ParticleShape.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/render/Gradient.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/World.hpp"

#include <string_view>
#include <vector>

namespace {

constexpr Color kPetalPink = Color::Hex(0xFFC4DC);
constexpr Color kDust = Color::Hex(0xF4F0D0);

void SortOverItems(ParticleSystem& particles) {
    particles.GetRenderer().sortingLayer = kGardenSortingLayer;
    // At 330 the particles lie above idle items, clouds and cloud locks, but below the bubbles
    // from 400 on and the grabbed item at 520.
    particles.GetRenderer().sortingOrder = HomeLayers().layerLockStar;
}

using Layers = std::vector<ParticleSettings>;

// The first layer goes on the root and the others on children of it, so the list must not be
// empty. makeLayers is a plain function pointer, so the lambdas passed in cannot capture anything;
// the inner lambda keeps a copy of the pointer.
PooledParticleSystem& DefineEffect(std::string_view name, Layers (*makeLayers)()) {
    return DefineTemplate<PooledParticleSystem>(name, [makeLayers](SceneObject& root) {
        Layers layers = makeLayers();
        // Goes on the root's layer alone, as switching off the root takes the child layers with
        // it. It has to be set before the settings are attached.
        layers.front().stopAction = ParticleStopAction::Disable;
        SortOverItems(AttachParticles(root, layers.front()));
        for (std::size_t i = 1; i < layers.size(); ++i) {
            SortOverItems(AddParticles(root, layers[i]));
        }
        root.Add<PooledParticleSystem>();
    });
}

// Speed and size are upper limits, with half of each as the lower one: Sparkles(12, 420, 44) gives
// speeds from 210 to 420 and sizes from 22 to 44. The sparkles shrink to nothing, so they need no
// fade.
ParticleSettings Sparkles(float count, float speed, float size) {
    return {.sprites = {"merge/fx/sparkle"},
            .bursts = {{count}},
            .shape = ParticleShape::Circle(size / 2),
            .lifetime = {0.35f, 0.7f},
            .speed = {speed / 2, speed},
            .size = {size / 2, size},
            .color = {Color::White(), Theme::kGold},
            .drag = 3,
            .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0)};
}

// A single particle that grows from 0.3 of its size to all of it while it fades: with a size of
// 220, from 66 to 220 within 0.4.
ParticleSettings Flash(const char* sprite, float size) {
    return {.sprites = {sprite},
            .bursts = {{1}},
            .lifetime = 0.4f,
            .size = size,
            .color = Theme::kSunlight,
            .sizeOverLifetime = AnimationCurve::EaseOut(0, 0.3f, 1, 1),
            .colorOverLifetime = Gradient::FadeOut(0.2f)};
}

// The drag soon uses up the speed of the burst and gravity takes over, so the petals first fly
// apart and then sink. The spin range spans zero, so they turn either way.
ParticleSettings Petals(float count) {
    return {.sprites = {"merge/fx/petal"},
            .bursts = {{count}},
            .shape = ParticleShape::Circle(20),
            .lifetime = {0.6f, 1},
            .speed = {180, 380},
            .size = {18, 28},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .color = {Color::White(), kPetalPink},
            .gravity = 260,
            .drag = 3,
            .colorOverLifetime = Gradient::FadeOut(0.6f)};
}

// The ring is three times as wide as it is high and lies 30 units below the middle, so the dust
// spreads as if on the ground under an item.
ParticleSettings Dust(float count) {
    return {.sprites = {"merge/fx/puff"},
            .bursts = {{count}},
            .shape = {.kind = ParticleShape::Kind::Ring, .position = {0, -30, 0}, .scale = {30, 10, 1}},
            .lifetime = {0.3f, 0.45f},
            .speed = {40, 90},
            .size = {24, 38},
            .color = kDust.WithAlpha(0.8f),
            .drag = 4,
            .colorOverLifetime = Gradient::FadeOut()};
}

void BuildGatherBlast(SceneObject& root) {
    auto& view = root.Add<ParticleView>();
    view.particleType = ParticleEnum::GatherBlast;
    // Longer than the longest life in this effect, the 0.7 of the sparkles, so nothing is cut off.
    view.hideDelay = 1;
    view.uiParticle = AddUiParticles(root, Flash("merge/fx/ring", 220));
    // The sparkles hang under the UI particle's object instead of the root, so that they belong to
    // it.
    AddParticles(view.uiParticle->Object(), Sparkles(12, 480, 56));
}

}  // namespace

PooledParticleSystem& MergeBloomEffect() {
    return DefineEffect("MergeBloom",
                        [] { return Layers{Flash("merge/fx/ring", 220), Sparkles(12, 420, 44), Petals(12)}; });
}

PooledParticleSystem& DropTrailEffect() {
    return DefineEffect("MergeDropTrail", [] {
        // One sparkle for every 20 units travelled, or five for each cell of 100. World space
        // leaves them behind where they appeared instead of dragging them along. As the effect
        // loops, it does not run out by itself and has to be stopped.
        return Layers{{.sprites = {"merge/fx/sparkle"},
                       .looping = true,
                       .rateOverDistance = 0.05f,
                       .shape = ParticleShape::Circle(22),
                       .lifetime = {0.25f, 0.45f},
                       .size = {16, 32},
                       .color = Theme::kSunlight,
                       .sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0),
                       .space = ParticleSpace::World}};
    });
}

PooledParticleSystem& DropDustEffect() {
    return DefineEffect("MergeDropDust", [] { return Layers{Dust(7)}; });
}

PooledParticleSystem& UnlockEffect() {
    return DefineEffect("MergeUnlock",
                        [] { return Layers{Flash("merge/fx/glow", 280), Dust(10), Sparkles(14, 360, 40)}; });
}

PooledParticleSystem& StarArrivalEffect() {
    return DefineEffect("MergeStarArrival", [] { return Layers{Flash("merge/fx/glow", 90), Sparkles(4, 180, 26)}; });
}

// Prewarming fills the air from the first frame. At 5 petals a second that live 5 to 8 seconds,
// some 25 to 40 are about at once. Each drifts 130 to 208 units sideways and 190 to 304 down in
// that time, apart from its sway.
void AddFallingPetals(SceneObject& parent, Vector2 size) {
    SortOverItems(AddParticles(parent, {.sprites = {"merge/fx/petal"},
                                        .looping = true,
                                        .prewarm = true,
                                        .rate = 5,
                                        .shape = ParticleShape::Box(size),
                                        .lifetime = {5, 8},
                                        .size = {12, 18},
                                        .rotation = {0, 360},
                                        .spin = {-70, 70},
                                        .tumble = {60, 160},
                                        .drift = {26, -38},
                                        .sway = 18,
                                        .colorOverLifetime = Gradient::FadeInOut(0.15f, 0.8f)}));
}

void AddParticleMaster(Scene& scene) {
    // The list holds a view for GatherBlast; another particle type needs a view of its own here.
    scene.Add("ParticleMaster").Add<ParticleMaster>().views = {
        DefineTemplate<ParticleView>("GatherBlast", BuildGatherBlast)};
}
