/*
 * Takes a pinwheel from its cell to a target and hits it. `Apply_Internal` blasts the take-off
 * cell and starts `Flight`, which finds and reserves a target, flies there and looks for another
 * whenever the current one stops being valid. `Land` makes the hit and undoes the applying state
 * that `Flight` set.
 */
#include "match3/powerups/flying/FlyingClearer.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "match3/powerups/combos/PowerupCombo_ColorOther.hpp"
#include "match3/powerups/flying/FlyingClearerTargetManager.hpp"

using namespace FlyingClearerHelper;

FlyingClearer& FlyingClearer::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreatePowerup<FlyingClearer>(position, rotation, parent);
}

void FlyingClearer::Apply(FlightDataModifier modifier) {
    // Kept in a field because the plain `Apply` takes no argument; `Apply_Internal` picks it up
    // from there.
    flightDataModifier = std::move(modifier);
    Apply();
}

void FlyingClearer::Apply_Internal() {
    // Null for a clearer that a combo made over a cell and not in it, which therefore takes off
    // without a blast of its own.
    if (Match3::GridCell* cell = GridCell()) {
        const bool isOneOfSwarm = dynamic_cast<PowerupCombo_ColorFlying*>(CreatorCombo().get()) != nullptr;
        RoutineRunner::RunRoutine(ExplodeAdjacent(cell, *this, *this, /*canExplodeAdjacent=*/!isOneOfSwarm, Runner()));
        // The clearer leaves before the attack, so the hit falls on what remains in the cell and
        // not on itself.
        LeaveCell();
        cell->ReceiveAttack(*this);
    }
    // Emptied as it is passed on, so a later plain `Apply` does not inherit it.
    StartRoutine(Flight(std::exchange(flightDataModifier, {})));
}

Routine FlyingClearer::Flight(FlightDataModifier modifier) {
    SetIsApplying(true);
    SetOnTop(true);
    ApplyingPowerupManager::Add(*this);
    co_await NextFrame();
    co_await NextFrame();
    Applying.Raise(*this);
    SetOnTop(true);

    Target target;
    ReservedCells reserved(*this);
    co_await FindTarget(target);
    reserved.Add(target->GridCell());
    FlightData path = GetFlightData(Object(), target->GridCell().Position(), properties);
    if (modifier) {
        // May change the path and hold the take-off back. It gets a reference into this routine,
        // which stays valid while the routine waits.
        co_await modifier(path);
    }
    co_await TakeOff(Object(), path, target->GridCell().Position(), properties);

    bool hasArrived = false;
    // Captures the variable and not its value, so after a change of target it judges the new one.
    const auto isWorthIt = [&target] { return target->IsValid(); };
    for (;;) {
        co_await Fly(Object(), path, target->GridCell().Position(), properties, isWorthIt, [&] { hasArrived = true; });
        reserved.ReleaseAll();
        if (hasArrived) {
            break;
        }
        co_await FindTarget(target);
        reserved.Add(target->GridCell());
        // The new leg starts from where the clearer is now in the air, not from its old starting
        // point.
        path.takeoffT = 0;
        path.startPosition = Object().Position();
    }
    Land(target);
}

// Waits without limit. On return the target is set and valid, so `Flight` uses it unchecked.
Routine FlyingClearer::FindTarget(Target& target) {
    // A target that is no good on arrival would be given up and asked for again within one frame, without end.
    while (!(target = FlyingClearerTargetManager::GetTarget(*this)) || !target->IsValid()) {
        co_await NextFrame();
    }
}

void FlyingClearer::Land(const Target& target) {
    SetOnTop(false);
    if (applyParticleTemplate) {
        applyParticleTemplate->Create_Rotation(Object()).Object().SetLocalScale(1);
    }
    // The hit comes first, while the target is still assigned to this clearer.
    target->GridCell().ReceiveAttack(*this);
    FlyingClearerTargetManager::UnsetTarget(*this);
    Fx::Play(FxManager::Provider().flyingClearerHitAudio);
    Fx::Vibrate(FxManager::Provider().flyingClearerHitVibration);

    Object().SetActive(false);
    ApplyingPowerupManager::Remove(*this);
    SetIsApplying(false);
}
