/*
 * Fires a powerup that sweeps its whole row or column. The cells are reserved first, then hit from
 * the centre towards both ends at a fixed pace, and only those that were reserved are hit. The
 * same routine serves clearers that stand in a cell and those that a combo starts from bare
 * coordinates.
 */
#include "match3/powerups/LineClearer.hpp"

#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "platform/core/Time.hpp"

LineClearer& LineClearer::Create(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Create(data.biDirection, position, rotation, parent);
}

LineClearer& LineClearer::Create(BiDirectionEnum direction, Vector3 position, Quaternion rotation,
                                 SceneObject& parent) {
    auto& clearer = CreatePowerup<LineClearer>(position, rotation, parent);
    // Set on every creation, because the reset of a pooled instance does not touch the direction.
    clearer.SetBiDirection(direction);
    return clearer;
}

void LineClearer::SetBiDirection(BiDirectionEnum direction) {
    _biDirection = direction;
    BiDirectionSet.Raise(*this);
}

void LineClearer::Apply_Internal() {
    // The cell is fetched first, as its grid and coordinates are still needed once the item has
    // left it.
    Match3::GridCell& cell = *GridCell();
    LeaveCell();
    Apply(cell.Grid(), cell.Coordinates().x, cell.Coordinates().y, /*isFromLineAreaCombo=*/false);
}

void LineClearer::Apply(Grid& grid, int x, int y, bool isFromLineAreaCombo) {
    StartRoutine(Sweep(grid, {x, y}, isFromLineAreaCombo));
}

Routine LineClearer::Sweep(Ref<Grid> grid, Vector2Int centre, bool isFromLineAreaCombo) {
    SetIsApplying(true);
    ApplyingPowerupManager::Add(*this);
    ReservedCells reserved(*this);
    // The centre is held before the frame's wait below. The loop over the line may add it again,
    // which the reservation list allows.
    TryReserve(grid->Item(centre), reserved);
    if (!isFromLineAreaCombo) {
        co_await NextFrame();
    }

    // For a horizontal sweep from (3, 5) this is (3, 5) - (1, 0) * 3 = (0, 5), the start of the
    // row.
    const Vector2Int first = centre - Step() * Along(centre);
    for (int i = 0; i < Along({grid->Width(), grid->Height()}); ++i) {
        TryReserve(grid->Item(first + Step() * i), reserved);
    }

    Applying.Raise(*this);
    ApplyingStatic.Raise(*this);
    Fx::Play(FxManager::Provider().lineClearerApplyAudio);
    SetOnTop(true);
    co_await HitOutwards(*grid, centre, reserved);

    // Handed over before the wait for keepAlive, so the visible remainder does not hold the cells
    // any longer.
    reserved.ReleaseAfter(unoccupyDelay);
    ApplyingPowerupManager::Remove(*this);
    if (keepAlive > 0) {
        co_await Seconds(keepAlive);
    }
    SetOnTop(false);
    Object().SetActive(false);
    SetIsApplying(false);
}

Routine LineClearer::HitOutwards(const Grid& grid, Vector2Int centre, const ReservedCells& reserved) {
    const auto hit = [&](int offset) {
        if (Match3::GridCell* cell = grid.Item(centre + Step() * offset); reserved.Contains(cell)) {
            cell->ReceiveAttack(*this);
        }
    };
    hit(0);

    // The longer of the two sides: from column 3 of 8 it is max(3, 8 - 1 - 3) = 4. On the shorter
    // side the last offsets find no reserved cell and hit nothing.
    const int reach = std::max(Along(centre), Along({grid.Width(), grid.Height()}) - 1 - Along(centre));
    const float startTime = Time::Now();
    for (int offset = 1; offset <= reach; ++offset) {
        if (offset > 1) {
            // Counted from the start, so that a late frame does not hold up the steps after it.
            co_await Seconds(startTime + interval * static_cast<float>(offset - 1) - Time::Now());
        }
        hit(offset);
        hit(-offset);
        Fx::Vibrate(FxManager::Provider().lineClearerApplyVibration);
    }
}

void LineClearer::TryReserve(Match3::GridCell* cell, ReservedCells& reserved) {
    if (!cell) {
        return;
    }
    const bool isAttackable = Runner().CanCellBeAttackedByPowerup(*cell) ||
                              (CreatorCombo() && Runner().CanCellBeAttackedByCombo(*cell, *CreatorCombo()));
    if (isAttackable) {
        reserved.Add(*cell);
    }
}

Vector2Int LineClearer::Step() const {
    return _biDirection == BiDirectionEnum::Horizontal ? Vector2Int(1, 0) : Vector2Int(0, 1);
}

int LineClearer::Along(Vector2Int vector) const {
    return _biDirection == BiDirectionEnum::Horizontal ? vector.x : vector.y;
}
