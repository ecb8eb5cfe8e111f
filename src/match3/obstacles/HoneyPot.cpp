/*
 * Wears a pot down by matches and attacks, then sends honey flying to the cells around it. Explode
 * builds the spill and hands it to MoveHoneys, which keeps the count behind IsMovingHoney.
 */
#include "match3/obstacles/HoneyPot.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/obstacles/common/FloorSpill.hpp"
#include "platform/core/ScopeExit.hpp"

HoneyPot& HoneyPot::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& pot = Spawn<HoneyPot>(position, rotation, parent);
    pot.SetCurrentCount(MAX_COUNT);
    return pot;
}

void HoneyPot::OnMatching(const Gameplay::Match& match) {
    if (IsTouchedBy(match) && !IsSwapping()) {
        Explode();
    }
}

void HoneyPot::Explode() {
    if (!LoseLayer()) {
        return;
    }
    // Fetched before the pot leaves the board, since the spill is laid out around this cell
    // afterwards.
    const Match3::GridCell& cell = *GridCell();
    LeaveBoard();
    // The routine is static and owns its spill, so the flight does not depend on the pot.
    RoutineRunner::RunRoutine(MoveHoneys(SpillAround(cell)));
    Cleared.Raise(*this);
    Cleared_Static.Raise(*this);
}

FloorSpill HoneyPot::SpillAround(const Match3::GridCell& cell) const {
    const auto createHoney = [this](Vector3 position, SceneObject& parent) -> Honey& {
        return honeyTemplate->Create(position, Object().Rotation(), parent);
    };
    FloorSpill spill(cell.Grid(), Object().Position(), honeyMoveDuration, honeyMoveCurve);
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            spill.Add(cell.GetCellAt({x, y}), createHoney);
        }
    }
    return spill;
}

Routine HoneyPot::MoveHoneys(FloorSpill spill) {
    ++*movingHoneyCount;
    ScopeExit landed([] { --*movingHoneyCount; });
    co_await spill.Fly();
    // Counted down before the event, so listeners no longer find this pot's honey in the count.
    landed.RunNow();
    MovingHoneyFinished.Raise();
}
