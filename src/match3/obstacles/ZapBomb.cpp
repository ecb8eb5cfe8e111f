/*
 * Runs the bomb from its filled slots to the end of its blast. When the last slot goes, Clear
 * starts Apply, which plays the graphic's animation, takes the bomb off the board and awaits
 * Blast. Blast reserves the cells that a powerup can attack and hits them in a growing circle,
 * checking after every frame that the grid is still in play.
 */
#include "match3/obstacles/ZapBomb.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "match3/presentation/obstacles/ZapBombGraphic.hpp"
#include "platform/core/Log.hpp"

#include <numbers>

namespace {

constexpr float kBlastDuration = 0.6f;

bool IsInPlay(const Ref<Grid>& grid) {
    return grid && grid->IsActiveAndEnabled();
}

/// Hits those of the cells that lie in the circle, and gives back the others.
Match3::CellList HitWithin(const Match3::CellList& cells, Vector2 center, float radius, IGridAttacker& attacker) {
    Match3::CellList spared;
    for (const auto& cell : cells) {
        if (glm::distance(Vector2(cell->Coordinates()), center) <= radius) {
            cell->ReceiveAttack(attacker);
        } else {
            spared.push_back(cell);
        }
    }
    return spared;
}

}  // namespace

ZapBomb& ZapBomb::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    Slots slots;
    for (int colorIndex = 0; colorIndex < COLOR_GROUP_COUNT; ++colorIndex) {
        // Gives eight slots in the order 0, 0, 1, 1, 2, 2, 3, 3, so direct attacks use up the
        // lower colours first.
        slots.insert(slots.end(), COUNT_PER_COLOR_GROUP, Match3::ColorUtility::GetColor(colorIndex));
    }
    return Spawn<ZapBomb>(position, rotation, parent).WithSlots(std::move(slots));
}

bool ZapBomb::Click() {
    Clicked.Raise(*this);
    return false;
}

void ZapBomb::Clear() {
    // The grid is fetched now, while the bomb still has its cell, and the routine keeps its own
    // references to both.
    RoutineRunner::RunRoutine(Apply(*this, GridCell()->Grid()));
    // Raised once the routine has been handed over, without waiting for the blast; AttackFinished
    // marks the end of that.
    Cleared.Raise(*this);
}

Routine ZapBomb::Apply(Ref<ZapBomb> bomb, Ref<Grid> grid) {
    const VerdictHold hold = bomb->Runner().HoldVerdict();
    if (auto* graphic = bomb->Object().FindInChildren<ZapBombGraphic>()) {
        co_await graphic->AnimateApply();
    }
    if (IsInPlay(grid)) {
        bomb->LeaveBoard();
        co_await Blast(bomb, grid);
    }
}

Routine ZapBomb::Blast(Ref<ZapBomb> bomb, Ref<Grid> grid) {
    ReservedCells targets(*bomb);
    for (const auto& cell : grid->Cells()) {
        if (bomb->Runner().CanCellBeAttackedByPowerup(*cell)) {
            targets.Add(*cell);
        }
    }
    Fx::Vibrate(FxManager::Provider().areaClearerApplyVibration);

    const Vector2 center = Vector2(bomb->GridCell()->Coordinates()) + 0.5f;
    // The diagonal of a square on the longer side, which spans the board from any cell: 8 by 6
    // gives about 11.3.
    const float reach = static_cast<float>(std::max(grid->Width(), grid->Height())) * std::numbers::sqrt2_v<float>;
    Log::Info("{}/{} == {}", grid->Width(), grid->Height(), reach);

    Match3::CellList remaining = targets.Cells();
    for (float elapsed = 0; elapsed < kBlastDuration;) {
        elapsed += Time::Delta();
        // Cells that were hit drop out of the list, so the blast strikes each once. At 0.3 of the
        // 0.6 seconds, the radius is half the reach.
        remaining = HitWithin(remaining, center, reach * Math::Progress(elapsed, kBlastDuration), *bomb);
        co_await NextFrame();
        if (!IsInPlay(grid)) {
            co_return;
        }
    }
    targets.ReleaseAll();
    bomb->AttackFinished.Raise(*bomb);
}
