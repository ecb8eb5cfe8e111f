// The player's two actions, and the swaps in flight.

#include "framework/routines/AnimationCurveRunner.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "match3/powerups/combos/PowerupCombo.hpp"
#include "match3/powerups/combos/PowerupComboDetector.hpp"
#include "platform/core/Log.hpp"

using namespace DrelkAssets::GameManagement;
using namespace Gameplay;
using DrelkAssets::Utilities::AnimationCurveRunner;
using Match3::GridCell;

namespace {

// Takes clicks and swaps from the player and runs the swaps that follow. An accepted swap becomes
// an ActiveSwap whose outcome is planned up front; while it is in flight only the drawn positions
// move, and the cells exchange items in CompleteSwap at the end of the way out. An invalid swap
// turns round there and returns. A swap against a fixed cell just wobbles the piece, and
// illegalSwapRoutines holds that wobble until EndWobble puts the piece back.
bool IsPlaying() {
    return GameStateManager::Instance->GameState() == GameStateEnum::playing;
}

bool IsFixed(const GridCell& cell) {
    return cell.HasOverlay() || TypeEnumUtilities::IsBlock(cell.ItemType());
}

QuadDirectionEnum DirectionBetween(const GridCell& from, const GridCell& to) {
    // Down is a growing y, and it is tested first: from (2,3) to (2,4) is Down, to (1,3) is Left.
    // Two equal cells give Up.
    const Vector2Int offset = to.Coordinates() - from.Coordinates();
    if (offset.y > 0) {
        return QuadDirectionEnum::Down;
    }
    if (offset.x != 0) {
        return offset.x > 0 ? QuadDirectionEnum::Right : QuadDirectionEnum::Left;
    }
    return QuadDirectionEnum::Up;
}

bool CanFire(IGridItem* item) {
    auto* powerup = dynamic_cast<PowerupItem*>(item);
    return powerup && powerup->CanApply();
}

bool FiresWhenSwappedWith(IGridItem* item, IGridItem* other) {
    // CanFire has to stay on the left, for it proves the type that the static cast relies on.
    return CanFire(item) && static_cast<PowerupItem*>(item)->CanSwapWithNonBlockItem(other);
}

// A match next door may break a swapping obstacle, so neither cell can be trusted to hold its item to the end.

void SetOnTop(const GridCell& cell, bool onTop) {
    if (cell.HasItem()) {
        cell.Item()->SetOnTop(onTop);
    }
}

void PlaceItem(const GridCell& cell, const GridCell& towards, float share) {
    if (cell.HasItem()) {
        cell.Item()->Object().SetPosition(Math::Lerp(cell.Position(), towards.Position(), share));
    }
}

}  // namespace

void Match3Runner::Click(GridCell& cell) {
    const bool isAllowed = !IsAllowedSwapsSet() && IsPlaying() && IsCellAllowedClickOrSwap(cell);
    // Click acts on the cell, so it comes last, after every test that could forbid it. When it
    // returns false no limit is used.
    if (isAllowed && currentLimit_ > 0 && IsCellClickable(cell) && cell.Click()) {
        UseLimit();
        TryAddEmptyGridCell(cell);
        ClearRandomMatchHighlight();
    }
}

void Match3Runner::Swap(GridCell& cellA, GridCell& cellB) {
    // Of the swaps in flight only a valid one blocks a new one; a refused one on its way back does
    // not.
    if (!IsSwapAllowed(cellA, cellB) || IsValidSwapping() || currentLimit_ <= 0) {
        return;
    }
    // cellA must hold a piece, while cellB may be empty, in which case just one piece moves.
    if (!IsCellUsableForSwap(cellA) || !IsCellUsableForSwap(cellB) || !cellA.HasItem() || IsFixed(cellA)) {
        return;
    }
    if (IsFixed(cellB)) {
        Swap(cellA, DirectionBetween(cellA, cellB));
        return;
    }

    ClearRandomMatchHighlight();
    EndWobble(cellA.Item());
    EndWobble(cellB.Item());
    currentSwaps.push_back(std::make_shared<ActiveSwap>(PlanSwap(cellA, cellB)));

    const FxProvider& fx = FxManager::Provider();
    Fx::SpawnOn(fx.swapWhooshParticleTemplate, cellA.Item()->Object());
    SetOnTop(cellA, true);
    Fx::Play(fx.swapAudio);
    Fx::Vibrate(fx.swapVibration);
}

bool Match3Runner::IsSwapAllowed(const GridCell& cellA, const GridCell& cellB) const {
    if (IsAllowedClicksSet() || !IsPlaying()) {
        return false;
    }
    const auto isThisSwap = [a = cellA.Coordinates(), b = cellB.Coordinates()](const AllowedSwap& swap) {
        return (swap.coordinatesA == a && swap.coordinatesB == b) || (swap.coordinatesA == b && swap.coordinatesB == a);
    };
    return !IsAllowedSwapsSet() || std::ranges::any_of(allowedSwaps, isThisSwap);
}

ActiveSwap Match3Runner::PlanSwap(GridCell& cellA, GridCell& cellB) {
    IGridItem* itemA = cellA.Item();
    IGridItem* itemB = cellB.Item();
    if (dynamic_cast<PowerupItem*>(itemA) && dynamic_cast<PowerupItem*>(itemB)) {
        // Two powerups that form no combo go on to the ordinary tests below.
        if (auto combo = PowerupComboDetector::GetCombo(cellA, cellB)) {
            return {cellA, cellB, std::move(combo)};
        }
    }
    const bool isValid =
        IsSwapPossible(cellA, cellB) || FiresWhenSwappedWith(itemA, itemB) || FiresWhenSwappedWith(itemB, itemA);
    return {cellA, cellB, itemB ? SwapTypeEnum::MoveBothItems : SwapTypeEnum::MoveFirstItem, isValid};
}

bool Match3Runner::IsValidSwapping() const {
    return std::ranges::any_of(currentSwaps, [](const auto& swap) { return swap->isValid; });
}

bool Match3Runner::Update_Swap() {
    bool hasChanged = false;
    // RemoveSwap erases from currentSwaps during this loop; the copy keeps the iteration valid and
    // the swap alive until AdvanceSwap has returned.
    for (const auto& swap : std::vector(currentSwaps)) {
        hasChanged |= AdvanceSwap(*swap);
    }
    return hasChanged;
}

/// True when the swap has ended.
bool Match3Runner::AdvanceSwap(ActiveSwap& swap) {
    GridCell& cellA = *swap.cellA;
    GridCell& cellB = *swap.cellB;
    const bool isGoingBack = swap.state == SwapStateEnum::Unswapping;
    const float progress = Math::Progress(Time::Now() - swap.startTime, isGoingBack ? unswapDuration : swapDuration);
    const float eased = Math::Clamp01(swapCurve.Evaluate(progress));
    // On the way back the share runs from 1 down to 0: an eased value of 0.25 leaves the piece
    // 0.75 of the way towards the other cell.
    const float share = isGoingBack ? 1 - eased : eased;
    PlaceItem(cellA, cellB, share);
    if (swap.swapType == SwapTypeEnum::MoveBothItems) {
        PlaceItem(cellB, cellA, share);
    }
    if (progress < 1) {
        return false;
    }

    if (isGoingBack) {
        SetOnTop(cellB, false);
        RemoveSwap(swap);
        // A line that closed around them meanwhile could not use these two cells.
        TryAddCheckForMatchesGridCell(cellA);
        TryAddCheckForMatchesGridCell(cellB);
        return true;
    }

    SetOnTop(cellA, false);
    if (swap.isValid) {
        CompleteSwap(swap);
        return true;
    }
    SetOnTop(cellB, true);
    swap.state = SwapStateEnum::Unswapping;
    // Without a new start time, progress would still count from the way out and the return would
    // be cut short.
    swap.startTime = Time::Now();
    Fx::Vibrate(FxManager::Provider().unswapVibration);
    SwapRefused.Raise();
    return false;
}

void Match3Runner::CompleteSwap(const ActiveSwap& swap) {
    GridCell& cellA = *swap.cellA;
    GridCell& cellB = *swap.cellB;
    // ChoosePowerupCell looks here to put a new powerup where the player swapped, so it is set
    // before the cells are queued for a match check.
    lastValidSwap_ = ActiveSwap(cellA, cellB);
    UseLimit();
    // Both cells are emptied before either is filled, so that neither item displaces the other. A
    // cell whose counterpart held nothing stays empty.
    IGridItem* itemA = cellA.UnsetItem();
    IGridItem* itemB = cellB.UnsetItem();

    if (swap.combo) {
        itemA->Object().SetActive(false);
        itemB->Object().SetActive(false);
        RemoveSwap(swap);
        StartRoutine(RunCombo(swap.combo));
        return;
    }

    const bool fires = CanFire(itemA) || CanFire(itemB);
    if (itemB) {
        cellA.SetItem(*itemB);
    }
    if (itemA) {
        cellB.SetItem(*itemA);
    }
    RemoveSwap(swap);
    // The dragged powerup fires first, while plain swaps are checked from where the drag began.
    if (fires) {
        SettleSwappedItem(itemA, cellB, fires);
        SettleSwappedItem(itemB, cellA, fires);
    } else {
        SettleSwappedItem(itemB, cellA, fires);
        SettleSwappedItem(itemA, cellB, fires);
    }
}

void Match3Runner::SettleSwappedItem(IGridItem* item, GridCell& cell, bool fires) {
    // In a firing swap a powerup is applied, while a plain piece swapped with it is still checked
    // for a match.
    if (auto* powerup = dynamic_cast<PowerupItem*>(item); powerup && fires) {
        powerup->Apply();
    } else if (item) {
        TryAddCheckForMatchesGridCell(cell);
    }
    TryAddEmptyGridCell(cell);
}

void Match3Runner::RemoveSwap(const ActiveSwap& swap) {
    std::erase_if(currentSwaps, [&](const auto& other) { return other.get() == &swap; });
}

// The shared pointer is taken by value, so the combo lives as long as the routine, even though its
// swap is already gone. Both cells stay marked as occupied until Apply has finished, and only then
// are they offered as empty cells.
Routine Match3Runner::RunCombo(std::shared_ptr<PowerupCombo> combo) {
    const CellList cells{combo->cellA, combo->cellB};
    for (const auto& cell : cells) {
        occupiedByComboGridCells.Add(*cell);
    }
    co_await combo->Apply(Grid());
    for (const auto& cell : cells) {
        occupiedByComboGridCells.Remove(*cell);
        TryAddEmptyGridCell(*cell);
    }
}

void Match3Runner::Swap(GridCell& cell, QuadDirectionEnum quadDirection) {
    const Ref<IGridItem> item = cell.Item();
    if (!item) {
        Log::Error("Tried to swap cell @ {} but it had no item!", cell);
        return;
    }
    // A wobble would pull a moving item back to where it was.
    if (illegalSwapRoutines.contains(item) || !IsCellUsableForSwap(cell)) {
        return;
    }
    if (!cellsToHighlight.empty() && cellsToHighlight.front() == &cell) {
        ClearRandomMatchHighlight();
    }

    const bool isVertical = quadDirection == QuadDirectionEnum::Up || quadDirection == QuadDirectionEnum::Down;
    // The scale is local, so the world axis is first turned back by the board's rotation. On an
    // unrotated board an amount of 0.1 along the vertical gives a scale of (1, 1.1, 1).
    const Vector3 scaleDirection = glm::inverse(GridItemParent().Rotation()) * (isVertical ? Math::kUp : Math::kRight);
    const Vector3 reach = Grid().Towards(quadDirection) * illegalSwapMoveDistance;
    const Vector3 start = item->Object().Position();

    // Captures by value, because the animation runs on after this function has returned.
    const auto move = [=](float share) { item->Object().SetPosition(start + reach * share); };
    const auto stretch = [=](float amount) { item->Object().SetLocalScale(Vector3(1) + scaleDirection * amount); };
    // The rest position is stored so that a wobble ended early can still put the piece back. The
    // end of the move calls EndWobble too, which stops the stretch and drops the entry.
    illegalSwapRoutines[item] = {
        .restPosition = start,
        .move =
            AnimationCurveRunner::Run(*this, illegalSwapCurve_Position, move, [this, item] { EndWobble(item.Get()); }),
        .stretch = AnimationCurveRunner::Run(*this, illegalSwapCurve_Scale, stretch),
    };
    SwapRefused.Raise();
}

/// Pieces are reused at once, so a wobble must never outlast the item's stay in its cell.
void Match3Runner::EndWobble(IGridItem* item) {
    if (!item || illegalSwapRoutines.empty()) {
        return;
    }
    // Taking the entry out of the map makes a second call for the same item do nothing.
    if (const auto entry = illegalSwapRoutines.extract(item)) {
        entry.mapped().move.Stop();
        entry.mapped().stretch.Stop();
        item->Object().SetPosition(entry.mapped().restPosition);
        item->Object().SetLocalScale(1);
    }
}
