// The frame loop, and the questions that everything else asks about the board.

#include "match3/engine/runner/Match3Runner.hpp"

#include "framework/screens/GameStateManager.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/MoveFinishedListener.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "match3/powerups/boosters/BoosterManager.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "match3/powerups/combos/PowerupCombo.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Scenes.hpp"

using namespace DrelkAssets::GameManagement;

namespace {

// Passes the flag through unchanged, so that a stage can be logged and added to the frame's result
// in one expression.
bool Noted(bool hasChanged, std::string_view stage) {
    if (hasChanged) {
        Log::Info("{} updated grid", stage);
    }
    return hasChanged;
}

}  // namespace

void Match3Runner::HandleCreated() {
    BoosterBase::UsingChanged.Add(*this, &Match3Runner::BoosterUsingChangedEventHandler);
    if (auto* boosterShuffle = Scenes::Find<BoosterShuffle>()) {
        boosterShuffle->Used.Add(*this, &Match3Runner::OnBoosterShuffleUsed);
    }
    GridRegenerated.Add(*this, &Match3Runner::ResumeGravityAfterShuffle);
    tutorialProvider = Scenes::Find<DrelkAssets::Tutorial::TutorialProvider>();
    MoveFinishedListener::MoveFinished.Add(*this, &Match3Runner::OnMoveFinished);
}

void Match3Runner::HandleFrame() {
    // Without a grid there is nothing to advance, and a skipped finish bonus leaves the board
    // standing as it is.
    if (!hasGeneratedGrid_ || (isApplyingFinishPowerups_ && skipFinishPowerups_)) {
        return;
    }
    const GameStateEnum state = GameStateManager::Instance->GameState();
    if (state == GameStateEnum::win || state == GameStateEnum::lose) {
        return;
    }

    const bool hasChanged = AdvanceBoard();
    // Asked after the board has advanced, so that it tells how this frame ends and not how it
    // began.
    const bool isBusy = IsBusy();
    // While the board moves, only a swap or a question needs the swaps, and asking counts them first: so a cascade
    // counts them once, when it has settled.
    arePossibleSwapsDue_ |= hasChanged;
    if ((arePossibleSwapsDue_ || arePossibleSwapsStale_) && !isBusy) {
        UpdatePossibleSwaps();
    }
    // Marked after the check above, for the next frames: if frame 10 is busy and frame 11 rests,
    // frame 11 counts the swaps even when it changed nothing itself.
    arePossibleSwapsStale_ |= isBusy;
    if (!hasChanged && !isBusy) {
        OfferHelpWhenIdle();
    }
}

bool Match3Runner::AdvanceBoard() {
    // The stages are joined with `|=`, which does not short-circuit, so each runs even when an
    // earlier one has changed something.
    bool hasChanged = Noted(Update_Swap(), "Swap");
    hasChanged |= Noted(Update_CheckForMatches(), "Checking for matches");
    hasChanged |= Noted(Update_Match(), "Updating matches");
    hasChanged |= Noted(Update_Gravity(), "Gravity");
    // Tried only in a frame that is otherwise still. A landing counts as a change, which puts off
    // the hint and the reshuffle for this frame.
    if (!hasChanged && !IsBusy()) {
        hasChanged = LandHaltedItems();
    }
    return hasChanged;
}

void Match3Runner::OfferHelpWhenIdle() {
    // Help would disturb a running hint, a booster or the finish, and could contradict the input
    // that a tutorial has narrowed down.
    if (highlightRandomMatchRoutine.IsSet() || BoosterManager::IsBoosterRunning() || isFinishing_ ||
        IsAllowedSwapsSet() || IsAllowedClicksSet()) {
        return;
    }
    CheckRegeneration(/*animate=*/true);
    // The call above may have begun an animated reshuffle, and a hint would then point at pieces
    // that are about to move.
    if (!isRegenerating_) {
        HighlightRandomMatch();
    }
}

void Match3Runner::OnItemUnset(GridCell& cell, IGridItem& item) {
    OnItemLeft(cell, item);
    // A shuffle empties cells only to fill them again itself.
    if (!isRegenerating_ && !BoosterShuffle::IsUsing()) {
        TryAddEmptyGridCell(cell);
    }
}

void Match3Runner::OnItemSet(GridCell& cell, IGridItem* previous, IGridItem&) {
    // An empty cell had no item to lose, so filling it leaves the hint and the swaps alone.
    if (previous) {
        OnItemLeft(cell, *previous);
    }
}

/// The possible swaps and the hint were worked out with that item in its place.
void Match3Runner::OnItemLeft(const GridCell& cell, IGridItem& item) {
    EndWobble(&item);
    arePossibleSwapsStale_ = true;
    // The item is no longer in the cell, so its highlight is taken off through the item itself,
    // before the hint is cleared.
    if (Lists::Contains(cellsToHighlight, &cell)) {
        item.SetHighlight(0);
    }
    ClearRandomMatchHighlight();
}

void Match3Runner::OnOverlayUnset(GridCell& cell, IGridOverlay&) {
    // The queued cell keeps `IsBusy` true while its delay runs, so the swaps marked as due below
    // are not counted by the frame loop until it has been checked.
    TryAddCheckForMatchesGridCell(cell, matchCheckDelayWhenOverlayUnset);
    ClearRandomMatchHighlight();
    arePossibleSwapsDue_ = true;
}

void Match3Runner::BoosterUsingChangedEventHandler() {
    if (BoosterManager::IsBoosterRunning()) {
        ClearRandomMatchHighlight();
    }
}

void Match3Runner::OnBoosterShuffleUsed() {
    // Gravity gets its empty cells back first; the swaps are then counted at once instead of at
    // the next resting frame.
    ResumeGravityAfterShuffle();
    UpdatePossibleSwaps();
}

/// The item that last fell out of a cell may be anywhere now, and an obstacle may have crumbled meanwhile.
void Match3Runner::ResumeGravityAfterShuffle() {
    for (const auto& cell : Grid().Cells()) {
        cell->ForgetLastDroppedItem();
        TryAddEmptyGridCell(*cell);
    }
}

Grid& Match3Runner::Grid() const {
    // Looked up on first use and kept. `grid_` is mutable so that const queries can do this too.
    if (!grid_) {
        grid_ = Object().Get<::Grid>();
    }
    return *grid_;
}

const LevelData& Match3Runner::Level() const {
    return loadedLevel->levelData;
}

GridContentProviderBase& Match3Runner::GridContentProvider() const {
    // Before a level is loaded there is no override to ask for, and the default serves.
    const bool isOverridden = loadedLevel && Level().overrideGridContentProvider;
    return isOverridden ? *Level().overrideGridContentProvider : *defaultGridContentProvider;
}

bool Match3Runner::IsBusy() const {
    // Reports an idle board while the finish is being skipped, even if cells are still at work, so
    // that waits for idleness can end.
    if (isFinishing_ && skipFinishPowerups_) {
        return false;
    }
    // Queued cells count even while their delay runs. Empty cells alone do not, so a hole that
    // nothing can fill does not keep the board busy.
    return isApplyingStartAndMagicBookPowerups_ || IsSwapping() || isRegenerating_ || !matchingGridCells.IsEmpty() ||
           !occupiedByComboGridCells.IsEmpty() || !receivingGravityCells.IsEmpty() || !cellsToCheckForMatches.empty() ||
           ApplyingPowerupManager::HasCellOccupiedByPowerup() || ApplyingPowerupManager::HasApplyingPowerups();
}

Routine Match3Runner::WaitForIdle(float duration) {
    // Busy frames set the count back to zero: with a duration of 0.5, a board that stirs after 0.4
    // must rest for the whole 0.5 again. A duration of 0 ends at once, without asking whether the
    // board is busy.
    for (float idleTime = 0; idleTime < duration;) {
        co_await NextFrame();
        idleTime = IsBusy() ? 0 : idleTime + Time::Delta();
    }
}

bool Match3Runner::IsCellSwapping(const GridCell& cell) const {
    return std::ranges::any_of(currentSwaps, [&](const auto& swap) { return swap->Involves(cell); });
}

bool Match3Runner::IsCellOccupiedByPowerup(const GridCell& cell) const {
    return ApplyingPowerupManager::IsCellOccupiedByPowerup(cell);
}

bool Match3Runner::IsCellOccupiedByComboOrPowerup(const GridCell& cell) const {
    return IsCellOccupiedByCombo(cell) || IsCellOccupiedByPowerup(cell);
}

bool Match3Runner::IsCellAtRest(const GridCell& cell) const {
    // Overlays and locks are not asked about here, so swaps, clicks and gravity must check those
    // separately where they matter.
    return !IsCellSwapping(cell) && !IsCellMatching(cell) && !IsCellReceivingGravity(cell) &&
           !IsCellOccupiedByComboOrPowerup(cell);
}

bool Match3Runner::IsCellGenerallyUsableForMatch(const GridCell& cell) const {
    return !cell.HasOverlay() && !IsCellSwapping(cell) && !IsCellReceivingGravity(cell) && !IsCellMatching(cell) &&
           !IsCellLocked(cell);
}

bool Match3Runner::IsCellCurrentlyUsableForMatch(const GridCell& cell) const {
    // A cell held by a combo or powerup fails here but stays generally usable, since that hold is
    // temporary.
    return IsCellGenerallyUsableForMatch(cell) && !IsCellOccupiedByComboOrPowerup(cell);
}

bool Match3Runner::CanCellBeAttackedByPowerup(const GridCell& cell) const {
    // Falling items and cells held by another powerup may be hit; only a combo's hold keeps a
    // powerup out.
    return !IsCellSwapping(cell) && !IsCellMatching(cell) && !IsCellOccupiedByCombo(cell) && !IsCellLocked(cell);
}

bool Match3Runner::CanCellBeAttackedByCombo(const GridCell& cell, const PowerupCombo& combo) const {
    if (IsCellSwapping(cell) || IsCellMatching(cell) || IsCellReceivingGravity(cell) || IsCellLocked(cell)) {
        return false;
    }
    // The combo's own two cells pass although a combo occupies them, but any other occupied cell
    // is refused. The tests above apply to its own cells as well, so they must have stopped
    // swapping by then.
    return combo.cellA == &cell || combo.cellB == &cell || !IsCellOccupiedByCombo(cell);
}

bool Match3Runner::IsTutorialRunning() const {
    return tutorialProvider && tutorialProvider->IsOccupied();
}

void Match3Runner::SetAllowedSwaps(std::vector<Gameplay::AllowedSwap> swaps) {
    // The other list goes first, so passing an empty one here lifts both restrictions.
    ClearAllowedClicks();
    ClearRandomMatchHighlight();
    allowedSwaps = std::move(swaps);
}

void Match3Runner::SetAllowedClicks(std::vector<Vector2Int> coordinates) {
    ClearAllowedSwaps();
    ClearRandomMatchHighlight();
    allowedClicks = std::move(coordinates);
}

bool Match3Runner::IsCellAllowedClickOrSwap(const GridCell& cell) const {
    const Vector2Int place = cell.Coordinates();
    // Judges one cell and not the pair: if only (1, 2) with (2, 2) is allowed, (2, 2) passes and
    // (3, 2) does not. With neither list set, every cell passes.
    if (IsAllowedSwapsSet()) {
        return std::ranges::any_of(allowedSwaps, [place](const Gameplay::AllowedSwap& swap) {
            return swap.coordinatesA == place || swap.coordinatesB == place;
        });
    }
    return !IsAllowedClicksSet() || Lists::Contains(allowedClicks, place);
}

void Match3Runner::LockGridCell(GridCell& cell) {
    // Locking a cell that is locked already changes nothing, so the swaps are refreshed only for a
    // new lock.
    if (lockedGridCells.Add(cell)) {
        RefreshPossibleSwaps();
    }
}

void Match3Runner::UnlockGridCell(GridCell& cell) {
    lockedGridCells.Remove(cell);
    RefreshPossibleSwaps();
}
