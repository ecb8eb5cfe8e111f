/*
 * Fills the table of sounds, vibrations and particle effects that the board plays, first with the
 * engine's own and then with those of powerups and obstacles. An effect is a list of layers from
 * EffectLayers; DefineBoardEffect wraps the list in a named template, and AttachBoardEffect puts
 * the layers on its root object. BoardEffects hands the finished table out inside a
 * ScriptableFxProvider.
 */
#include "content/match3/BoardEffects.hpp"

#include "content/framework/Sounds.hpp"
#include "content/framework/Vibrations.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/obstacles/ObstacleEffects.hpp"
#include "content/match3/powerups/PowerupEffects.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Templates.hpp"

using namespace EffectLayers;

namespace {

/// Pieces of one refill land over a few frames, and a board that cascades lands wave after wave: one soft knock for
/// each wave.
constexpr float kLandingWaveSeconds = 0.2f;

DrelkAssets::Audio::ScriptableAudio& LandingSound() {
    // The interval is set on the sound itself, through a reference, and not on this table's use of
    // it.
    auto& land = Sound("board/land");
    land.minInterval = kLandingWaveSeconds;
    return land;
}

PooledParticleSystem& SwapWhooshTemplate() {
    // Dust comes by distance, about five sparkles for a swap of one cell, so a piece at rest sheds
    // none.
    ParticleSettings dust = Stardust(5, 0.3f);
    dust.duration = 0.15f;
    return DefineBoardEffect("SwapWhoosh", {dust});
}

/// A shooting star that stands for one of the moves that were left. It shines until the board deactivates it.
PooledParticleSystem& FinishTrailTemplate() {
    ParticleSettings tail = Stardust(7, 0.6f);
    tail.looping = true;
    // At 40 a second and 0.06 s each, two or three stars overlap at a time (40 x 0.06 = 2.4),
    // which looks like one steady star. The burst shows it from the first moment.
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
    fx.landAudio = LandingSound();
    fx.mergeParticleTemplate =
        DefineBoardEffect("PowerupBirth", {Flash(2.6f, 0.35f), Ripple(2, 0.35f), Sparkles(10, 5)});

    fx.helperPowerupVibration = MediumVibration();
    fx.addMovesScreenPowerupTemplate =
        DefineBoardEffect("PowerupGift", {Flash(3.4f, 0.6f), Ripple(2.8f, 0.5f), Sparkles(18, 7)});
    fx.finishPowerupTrailParticleTemplate = FinishTrailTemplate();
}

FxProvider& EffectsTable() {
    return Assets::Define<FxProvider>("BoardEffectsTable", [](FxProvider& fx) {
        FillEngineEffects(fx);
        FillPowerupEffects(fx);
        FillObstacleEffects(fx);
    });
}

}  // namespace

ScriptableFxProvider& BoardEffects() {
    return Assets::Define<ScriptableFxProvider>("BoardEffects",
                                                [](ScriptableFxProvider& effects) { effects.value = EffectsTable(); });
}

// The list must hold at least one layer, since the first goes on the root. Only that one carries
// the stop action, so its end disables the whole object; if it loops, the effect lasts until
// something else stops it. Later layers count up from `order`: three layers at 500 get 500, 501
// and 502.
void AttachBoardEffect(SceneObject& root, const std::vector<ParticleSettings>& layers, int order) {
    AttachParticles(root, layers.front(), order).settings.stopAction = ParticleStopAction::Disable;
    for (const ParticleSettings& layer : std::span(layers).subspan(1)) {
        AddParticles(root, layer, ++order);
    }
    root.Add<PooledParticleSystem>();
}

PooledParticleSystem& DefineBoardEffect(std::string_view name, std::vector<ParticleSettings> layers) {
    // The builder owns its copy of the layers, so it does not depend on the caller's list staying
    // alive.
    return DefineTemplate<PooledParticleSystem>(name, [layers = std::move(layers)](SceneObject& root) {
        AttachBoardEffect(root, layers, BoardOrder::kEffects);
    });
}

PooledParticleSystem& TapBurstTemplate() {
    return DefineBoardEffect("TapBurst", {Ripple(1.6f, 0.25f), Sparkles(5, 4)});
}
