/*
 * Runs the bomb from reservation to cleanup in one routine. It leaves its own cell, reserves the
 * attackable cells of the square, waits, and then lets a growing circle hit them from the centre
 * outwards. Cells stay reserved for a while after the last hit, and the powerup stays registered
 * as applying until the end of the routine.
 */
#include "match3/powerups/AreaClearer.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "match3/powerups/BlastWave.hpp"
#include "match3/powerups/CameraShakePresets.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "match3/powerups/combos/PowerupCombo_ColorOther.hpp"
#include "platform/core/Time.hpp"

namespace {

/// In cells: a little beyond the corners of the square.
constexpr float kFullRadius = 3.11127f;

}  // namespace

AreaClearer& AreaClearer::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreatePowerup<AreaClearer>(position, rotation, parent);
}

Routine AreaClearer::Blast(Ref<Match3::GridCell> centre) {
    SetIsApplying(true);
    ApplyingPowerupManager::Add(*this);
    ReservedCells reserved(*this);
    // The centre is reserved before the bomb leaves it, so there is no moment in which the cell is
    // both empty and free.
    reserved.Add(*centre);
    LeaveCell();
    co_await NextFrame();

    for (const Ref<Match3::GridCell>& cell : CellsAround(*centre, range)) {
        // The centre already has its reservation. Cells that cannot be attacked at this moment are
        // left out of the blast altogether, since the wave is built from the reserved ones.
        if (cell != centre && Runner().CanCellBeAttackedByPowerup(*cell)) {
            reserved.Add(*cell);
        }
    }
    co_await Seconds(delay);

    ApplyingStatic.Raise(*this);
    PlayEffects();
    BlastWave wave(centre->Coordinates(), reserved.Cells());
    for (float clock = 0; clock < explosionRangeCurve.Duration();) {
        clock += Time::Delta();
        // At a share of 0.5 the radius is about 1.56, which takes in the diagonal neighbours at
        // 1.41 but not the cells two steps away. The corners at 2.83 need a share of about 0.91.
        Hit(wave.SpreadTo(kFullRadius * Math::Clamp01(explosionRangeCurve.Evaluate(clock))));
        co_await NextFrame();
    }
    // Hits what is left if the curve ends below the share that reaches the corners, so that no
    // reserved cell is missed.
    Hit(wave.TakeRest());

    reserved.ReleaseAfter(unoccupyDelay);
    SetOnTop(false);
    Object().SetActive(false);
    ApplyingPowerupManager::Remove(*this);
    SetIsApplying(false);
}

void AreaClearer::PlayEffects() {
    const FxProvider& fx = FxManager::Provider();
    if (fx.areaClearerApplyParticle) {
        fx.areaClearerApplyParticle->Create_Rotation(Object()).Object().SetLocalScale(1);
    }
    CameraShakePresets::Instance().BombShake();
    Fx::Play(fx.areaClearerApplyAudio);
    Fx::Vibrate(fx.areaClearerApplyVibration);
}

void AreaClearer::Hit(const Match3::CellList& cells) {
    auto* volley = dynamic_cast<PowerupCombo_ColorArea*>(CreatorCombo().get());
    for (const Ref<Match3::GridCell>& cell : cells) {
        // A bomb made by that combo asks it before each hit; other bombs hit every cell they are
        // given.
        if (!volley || volley->CanAttack(*cell)) {
            cell->ReceiveAttack(*this);
        }
    }
}
