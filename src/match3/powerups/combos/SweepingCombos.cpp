/*
 * Runs the combos that clear a fixed shape around cell B, or the whole board. The rocket combos
 * hand the work to line clearers, while the double bomb and the double orb attack the cells
 * themselves, under reservations. Effects are optional: when a template is missing, its wait is
 * skipped and the clearing goes ahead. How long each routine runs matters, since the board holds
 * the two swapped cells until it returns.
 */
#include "match3/powerups/combos/SweepingCombos.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/AreaClearer.hpp"
#include "match3/powerups/BlastWave.hpp"
#include "match3/powerups/CameraShakePresets.hpp"
#include "match3/presentation/scenery/GridCover.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace {

constexpr float kLineLineDuration = 1;
constexpr float kLineAreaWindUp = 0.53f;
constexpr float kAreaAreaBlastScale = 2;
constexpr float kColorColorDimming = 0.8f;
/// The share of the effect's animation by which every target has been announced.
constexpr float kAnnouncingShare = 0.9f;
constexpr float kWaveDuration = 0.6f;

}  // namespace

Routine PowerupCombo_LineLine::Apply_Internal(Grid&) {
    FireLineClearer(BiDirectionEnum::Horizontal, *cellB, /*isFromLineAreaCombo=*/false);
    FireLineClearer(BiDirectionEnum::Vertical, *cellB, /*isFromLineAreaCombo=*/false);
    // The rockets travel on their own; this wait is what keeps the combo, and so its two cells,
    // busy meanwhile.
    co_await Seconds(kLineLineDuration);
}

Routine PowerupCombo_LineArea::Apply_Internal(Grid&) {
    if (const Ref<PooledComponent> show = FxManager::Provider().areaLineComboShow) {
        const SceneObject& effect = ShowEffect(*show);
        effect.Get<ClipPlayer>().Play();
        if (auto* particles = effect.FindInChildren<ParticleSystem>()) {
            particles->Play();
        }
        // The wind-up belongs to the show, so without one the rockets leave at once.
        co_await Seconds(kLineAreaWindUp);
    }

    for (const BiDirectionEnum direction : {BiDirectionEnum::Horizontal, BiDirectionEnum::Vertical}) {
        // The step runs across the direction of fire: horizontal rockets are stacked over rows,
        // vertical ones over columns. With a range of 1 that makes offsets -1, 0 and 1 each way,
        // six rockets in all. Offsets that have no cell are skipped, so a corner gets four.
        const Vector2Int sideways = direction == BiDirectionEnum::Horizontal ? Vector2Int(0, 1) : Vector2Int(1, 0);
        for (int offset = -range; offset <= range; ++offset) {
            if (const Match3::GridCell* cell = cellB->GetCellAt(sideways * offset)) {
                FireLineClearer(direction, *cell, /*isFromLineAreaCombo=*/true);
            }
        }
    }
}

Routine PowerupCombo_AreaArea::Apply_Internal(Grid&) {
    const FxProvider& fx = FxManager::Provider();
    if (fx.areaAreaEffectTemplate) {
        const Ref<SceneObject> effect = ShowEffect(*fx.areaAreaEffectTemplate);
        // The effect has to switch itself off when it is done, as nothing here does so and the
        // blast waits for it.
        co_await While([effect] { return effect->IsActiveSelf(); });
    }

    if (fx.areaClearerApplyParticle) {
        fx.areaClearerApplyParticle->Create_Rotation(cellB->Object()).Object().SetLocalScale(kAreaAreaBlastScale);
    }
    CameraShakePresets::Instance().MegaBombShake();
    Fx::Play(fx.areaAreaAppliedAudio);
    Fx::Vibrate(fx.areaAreaAppliedVibration);

    // Each cell is asked just before its hit, for the hits before it may have changed what it can take.
    ReservedCells reserved(*this);
    for (const Ref<Match3::GridCell>& cell : CellsAround(*cellB, range)) {
        if (Runner().CanCellBeAttackedByCombo(*cell, *this)) {
            // Reserved before the hit. The holder is declared outside the loop, so it lives on
            // through the closing wait.
            reserved.Add(*cell);
            cell->ReceiveAttack(*this);
        }
    }
    co_await Seconds(Runner().GridContentProvider().TryGetItemTemplate<AreaClearer>()->UnoccupyDelay());
}

Routine PowerupCombo_ColorColor::ApplyColor(Grid& grid) {
    const FxProvider& fx = FxManager::Provider();
    if (fx.colorColorEffectTemplate) {
        co_await Charge(ShowEffect(*fx.colorColorEffectTemplate));
    }
    // Tops the count up to one event for each cell of the board, whatever `Charge` got to: none
    // without an effect or an animator, and perhaps too few if the effect ended early.
    AnnounceTargets(1);

    if (fx.colorColorComboParticle) {
        fx.colorColorComboParticle->Create_Rotation(cellB->Object());
    }
    CameraShakePresets::Instance().BombShake();
    Fx::Vibrate(fx.colorColorExplodeVibration);
    co_await SendWave(grid);
}

Routine PowerupCombo_ColorColor::Charge(Ref<SceneObject> effect) {
    // Dims the board until the effect switches itself off; the cover is then lifted with the same
    // strength.
    GridCover::Activate(kColorColorDimming);
    const Ref<Animator> animator = effect->Find<Animator>();
    while (effect->IsActiveSelf()) {
        if (animator) {
            // Stretches the first 0.9 of the animation over the full count: at 0.36 the progress
            // is 0.4, which on 80 cells makes 32 announced.
            AnnounceTargets(Math::InverseLerp(0, kAnnouncingShare, animator->NormalizedTime()));
        }
        co_await NextFrame();
    }
    GridCover::Deactive(effect->Position(), kColorColorDimming);
}

void PowerupCombo_ColorColor::AnnounceTargets(float progress) {
    // `addedCellCount` lasts between calls, so each raises only the difference. On 80 cells a step
    // from 0.25 to 0.4 raises 32 - 20 = 12 events, and a step back raises none.
    const int due = Math::RoundToInt(static_cast<float>(cellB->Grid().Cells().size()) * progress);
    for (; addedCellCount < due; ++addedCellCount) {
        TargetAdded.Raise();
    }
}

Routine PowerupCombo_ColorColor::SendWave(const Grid& grid) {
    ReservedCells reserved(*this);
    // The victims are settled and reserved before the wave starts, unlike the double bomb, which
    // asks cell by cell.
    for (const Ref<Match3::GridCell>& cell : Attackable(grid.Cells())) {
        reserved.Add(*cell);
    }
    // The diagonal of a square on the longer side, which reaches every corner from any cell. On 9
    // by 7 it is about 12.7, while the farthest two cells are 10 apart.
    const float fullRadius = glm::length(Vector2(static_cast<float>(std::max(grid.Width(), grid.Height()))));
    Log::Info("{}/{} == {}", grid.Width(), grid.Height(), fullRadius);

    BlastWave wave(cellB->Coordinates(), reserved.Cells());
    for (float elapsed = 0; elapsed < kWaveDuration;) {
        // Time is added before the wave spreads, so the last pass has reached the full duration
        // and no outer ring is left over. With frames of 0.25 seconds the passes come at 0.25, 0.5
        // and 0.75.
        elapsed += Time::Delta();
        for (const Ref<Match3::GridCell>& cell : wave.SpreadTo(fullRadius * Math::Progress(elapsed, kWaveDuration))) {
            cell->ReceiveAttack(*this);
        }
        co_await NextFrame();
    }
}
