#include "content/match3/BoardEffects.hpp"

#include "content/framework/Sounds.hpp"
#include "content/framework/Vibrations.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/theme/Theme.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Templates.hpp"

namespace {

ParticleSettings Flash(float size, float seconds) {
    return {.sprites = {"fx/glow"},
            .additive = true,
            .bursts = {{1}},
            .lifetime = seconds,
            .size = size,
            .color = Theme::kSunlight,
            .sizeOverLifetime = AnimationCurve::EaseOut(0, 0.5f, 1, 1),
            .colorOverLifetime = Gradient::FadeOut(0.2f)};
}

ParticleSettings Ripple(float size, float seconds) {
    return {.sprites = {"fx/ring"},
            .bursts = {{1}},
            .lifetime = seconds,
            .size = size,
            .color = Theme::kCream,
            .sizeOverLifetime = AnimationCurve::EaseOut(0, 0.3f, 1, 1),
            .colorOverLifetime = Gradient::FadeOut(0.2f)};
}

ParticleSettings Sparkles(float count, float speed) {
    return {.sprites = {"fx/sparkle"},
            .bursts = {{count}},
            .shape = ParticleShape::Ring(0.3f),
            .lifetime = {0.35f, 0.6f},
            .speed = {speed / 2, speed},
            .size = {0.25f, 0.5f},
            .spin = {-200, 200},
            .color = {Color::White(), Theme::kGold},
            .drag = 4,
            .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0),
            .space = ParticleSpace::World};
}

/// Left behind by whatever carries it.
ParticleSettings Stardust(float perUnit, float size) {
    return {.sprites = {"fx/sparkle"},
            .rateOverDistance = perUnit,
            .shape = ParticleShape::Circle(0.2f),
            .lifetime = {0.15f, 0.3f},
            .size = {size / 2, size},
            .spin = {-180, 180},
            .color = {Color::White(), Theme::kGold},
            .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0),
            .space = ParticleSpace::World};
}

PooledParticleSystem& SwapWhooshTemplate() {
    ParticleSettings dust = Stardust(5, 0.3f);
    dust.duration = 0.15f;
    return DefineBoardEffect("SwapWhoosh", {dust});
}

/// A shooting star that stands for one of the moves that were left. It shines until the board deactivates it.
PooledParticleSystem& FinishTrailTemplate() {
    ParticleSettings tail = Stardust(7, 0.6f);
    tail.looping = true;
    const ParticleSettings head = {.sprites = {"fx/star"},
                                   .looping = true,
                                   .rate = 40,
                                   .bursts = {{1}},
                                   .lifetime = 0.06f,
                                   .size = 0.7f,
                                   .color = Theme::kGold};
    ParticleSettings halo = head;
    halo.sprites = {"fx/glow"};
    halo.additive = true;
    halo.size = 1.3f;
    return DefineBoardEffect("FinishTrail", {tail, halo, head});
}

void FillEngineEffects(FxProvider& fx) {
    fx.swapAudio = Sound("board/swap");
    fx.swapVibration = LightVibration();
    fx.swapWhooshParticleTemplate = SwapWhooshTemplate();
    fx.itemSwapWhooshParticleTemplate = SwapWhooshTemplate();
    fx.unswapVibration = NopeVibration();
    fx.matchAudio = RandomSound({"board/match_1", "board/match_2", "board/match_3"});
    fx.matchVibration = LightVibration();
    fx.mergeParticleTemplate =
        DefineBoardEffect("PowerupBirth", {Flash(2.6f, 0.35f), Ripple(2, 0.35f), Sparkles(10, 5)});

    fx.helperPowerupVibration = MediumVibration();
    fx.addMovesScreenPowerupTemplate =
        DefineBoardEffect("PowerupGift", {Flash(3.4f, 0.6f), Ripple(2.8f, 0.5f), Sparkles(18, 7)});
    fx.finishPowerupTrailParticleTemplate = FinishTrailTemplate();
}

FxProvider& EffectsTable() {
    return Assets::Define<FxProvider>("BoardEffectsTable", [](FxProvider& fx) { FillEngineEffects(fx); });
}

}  // namespace

ScriptableFxProvider& BoardEffects() {
    return Assets::Define<ScriptableFxProvider>("BoardEffects",
                                                [](ScriptableFxProvider& effects) { effects.value = EffectsTable(); });
}

PooledParticleSystem& DefineBoardEffect(std::string_view name, std::vector<ParticleSettings> layers) {
    layers.front().stopAction = ParticleStopAction::Disable;
    return DefineTemplate<PooledParticleSystem>(name, [layers = std::move(layers)](SceneObject& root) {
        int order = BoardOrder::kEffects;
        AttachParticles(root, layers.front(), order);
        for (const ParticleSettings& layer : std::span(layers).subspan(1)) {
            AddParticles(root, layer, ++order);
        }
        root.Add<PooledParticleSystem>();
    });
}

PooledParticleSystem& TapBurstTemplate() {
    return DefineBoardEffect("TapBurst", {Ripple(1.6f, 0.25f), Sparkles(5, 4)});
}
