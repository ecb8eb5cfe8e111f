/*
 * Wears a sculpture down by matches and by the attacks it accepts, and turns its surroundings to
 * ice when it breaks. Both kinds of hit meet in Explode. Freeze collects the ice in a spill, and
 * MoveIces flies it while keeping the count behind IsMovingIce.
 */
#include "match3/obstacles/IceSculpture.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/obstacles/common/FloorSpill.hpp"
#include "platform/core/ScopeExit.hpp"

IceSculpture& IceSculpture::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& sculpture = Spawn<IceSculpture>(position, rotation, parent);
    sculpture.SetCurrentCount(MAX_COUNT);
    return sculpture;
}

void IceSculpture::ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) {
    if (CanReceiveAttackFrom(attacker)) {
        Explode();
    }
}

void IceSculpture::OnMatching(const Gameplay::Match& match) {
    if (IsTouchedBy(match)) {
        Explode();
    }
}

void IceSculpture::Explode() {
    const bool isBroken = LoseLayer();
    // Played for every hit, so the breaking one is heard with both sounds.
    Fx::Play(FxManager::Provider().iceSculpture_hit_sfx);
    if (!isBroken) {
        return;
    }
    Fx::Play(FxManager::Provider().iceSculpture_break_sfx);
    LeaveBoard();
    RoutineRunner::RunRoutine(MoveIces(Freeze()));
    Cleared.Raise(*this);
    Cleared_Static.Raise(*this);
}

FloorSpill IceSculpture::Freeze() const {
    // Offsets run from -1 to 2 on both axes. The body gives 4 cells, its sides 8 and these corners
    // 4, which makes the 16 of ICE_TARGET_COUNT.
    constexpr Vector2Int kCorners[] = {{-1, -1}, {2, -1}, {-1, 2}, {2, 2}};
    const auto createIce = [this](Vector3 position, SceneObject& parent) -> Ice& {
        return iceTemplate->Create(ICE_COUNT, position, Object().Rotation(), parent);
    };

    FloorSpill spill(GridCell()->Grid(), Center(), iceMoveDuration, iceMoveCurve);
    for (const Match3::CellList& cells : {Cells(), AdjacentCells()}) {
        for (const auto& cell : cells) {
            spill.Add(cell.Get(), createIce);
        }
    }
    for (const Vector2Int& corner : kCorners) {
        spill.Add(GridCell()->GetCellAt(corner), createIce);
    }
    return spill;
}

Routine IceSculpture::MoveIces(FloorSpill spill) {
    ++*movingIceCount;
    // Tied to the routine's scope, so the count also falls if the routine is destroyed in
    // mid-flight.
    ScopeExit landed([] { --*movingIceCount; });
    co_await spill.Fly();
    landed.RunNow();
    MovingIceFinished.Raise();
}
