/*
 * Runs a powerup combo and gives the combos their common tools for creating powerups, hitting
 * cells and placing effects. Apply frames the combo's own Apply_Internal with the events Applying
 * and AttackFinished. The blast and the effects are centred on cellB, and the board is reached
 * through Runner.
 */
#include "match3/powerups/combos/PowerupCombo.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/LineClearer.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/scene/Scenes.hpp"

BiDirectionEnum PowerupCombo::GetBiDirection(const Match3::GridCell& cellA, const Match3::GridCell& cellB) {
    // (2, 4) and (2, 5) give Vertical, (2, 4) and (3, 4) Horizontal. Cells that share no column
    // count as Horizontal, even when they are not in one row.
    return cellA.Coordinates().x == cellB.Coordinates().x ? BiDirectionEnum::Vertical : BiDirectionEnum::Horizontal;
}

Match3Runner& PowerupCombo::Runner() const {
    if (!_runner) {
        // The runner of cellB's own grid goes before one found anywhere in the scenes. The first
        // result is kept, so a call made before cellB is set fixes the scene-wide one.
        auto* own = cellB ? cellB->Grid().Object().Find<Match3Runner>() : nullptr;
        _runner = own ? own : Scenes::Find<Match3Runner>();
    }
    return *_runner;
}

Routine PowerupCombo::Apply(Grid& grid) {
    Applying.Raise(*this);
    co_await Apply_Internal(grid);
    AttackFinished.Raise(*this);
}

PowerupItem& PowerupCombo::CreatePowerup(const ItemData& data, const Match3::GridCell& cell) {
    SceneObject& parent = Runner().GridItemParent();
    const Ref<IGridItem> item =
        Runner().GridContentProvider().TryCreateItem(data, cell.Position(), parent.Rotation(), parent);
    auto& powerup = dynamic_cast<PowerupItem&>(*item);
    // Needs the combo to be owned by a shared_ptr already; shared_from_this throws otherwise.
    powerup.OnCreatedByCombo(shared_from_this());
    return powerup;
}

void PowerupCombo::FireLineClearer(BiDirectionEnum direction, const Match3::GridCell& cell, bool isFromLineAreaCombo) {
    auto& clearer = dynamic_cast<LineClearer&>(CreatePowerup({ItemTypeEnum::LineClearer, direction}, cell));
    clearer.Apply(cell.Grid(), cell.Coordinates().x, cell.Coordinates().y, isFromLineAreaCombo);
}

void PowerupCombo::BlastOff() {
    if (Runner().CanCellBeAttackedByCombo(*cellB, *this)) {
        cellB->ReceiveAttack(*this);
    }
    // Started whether or not cellB itself could be hit, and not waited for, so it may outlast
    // Apply.
    RoutineRunner::RunRoutine(ExplodeAdjacent(shared_from_this()));
}

// Works through the pointer it is given, whose copy in the coroutine keeps the combo alive until
// the blast is over.
Routine PowerupCombo::ExplodeAdjacent(std::shared_ptr<PowerupCombo> combo) {
    Match3Runner& runner = combo->Runner();
    auto* reference = runner.GridContentProvider().TryGetItemTemplate<FlyingClearer>();
    co_await FlyingClearerHelper::ExplodeAdjacent(combo->cellB, *combo, reference, /*canExplodeAdjacent=*/true, runner);
}

SceneObject& PowerupCombo::ShowEffect(PooledComponent& effectTemplate) const {
    SceneObject& effect = effectTemplate.Get<PooledComponent>().Object();
    effect.SetPosition(cellB->Position());
    effect.SetRotation(cellB->Object().Rotation());
    return effect;
}

Match3::CellList PowerupCombo::Attackable(Match3::CellList cells) const {
    // Filters its own copy, so the caller's list stays whole.
    std::erase_if(cells, [this](const auto& cell) { return !Runner().CanCellBeAttackedByCombo(*cell, *this); });
    return cells;
}

Routine PowerupCombo_ColorAny::Apply_Internal(Grid& grid) {
    *isApplying_ = true;
    // Also when the level is left half way, or the next board would take no input.
    const ScopeExit done([] { *isApplying_ = false; });
    // The guard lives in the coroutine's frame, so the flag stays set across the waits in here.
    co_await ApplyColor(grid);
}
