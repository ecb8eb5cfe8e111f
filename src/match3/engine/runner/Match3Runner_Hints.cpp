// The swaps that would match, and the hint that shows one of them.

#include "framework/routines/OverTime.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/PowerupMatchHintEffect.hpp"
#include "platform/core/WeightedList.hpp"

using Gameplay::PossibleSwap;
using Match3::GridCell;

namespace {

/// Lets two cells stand in each other's place in the grid for as long as it lives. Their coordinates stay their own.
class TrialExchange {
public:
    // Cell A goes into B's slot and B into A's. Until the destructor runs, looking up A's
    // coordinates in the grid gives B, so code that maps coordinates to cells must expect this.
    TrialExchange(GridCell& cellA, GridCell& cellB) : cellA_(cellA), cellB_(cellB) {
        Put(cellA_, cellB_.Coordinates());
        Put(cellB_, cellA_.Coordinates());
    }

    // Restores the slots from the cells' own coordinates, which is why those must not change
    // during the exchange.
    ~TrialExchange() {
        Put(cellA_, cellA_.Coordinates());
        Put(cellB_, cellB_.Coordinates());
    }

private:
    static void Put(GridCell& cell, Vector2Int place) { cell.Grid().Column(place.x)->Set(place.y, &cell); }

    GridCell& cellA_;
    GridCell& cellB_;
};

/// An empty cell is swappable too.
bool IsSwappable(const GridCell* cell) {
    // A missing neighbour, at the edge or in a hole, counts as not swappable, so callers can pass
    // what they find unchecked.
    return cell && !cell->HasOverlay() && !TypeEnumUtilities::IsBlock(cell->ItemType());
}

}  // namespace

void Match3Runner::UpdatePossibleSwaps() {
    // Empties the very list that PossibleSwaps hands out by reference, so references to its
    // entries do not survive a recount.
    possibleSwaps.clear();
    // Counted while the board moves, they are counted again once it rests.
    arePossibleSwapsStale_ = IsBusy();
    arePossibleSwapsDue_ = false;
    for (const auto& cell : Grid().Cells()) {
        if (IsSwappable(cell.Get())) {
            // Looking just right and down visits each neighbouring pair once. A full 3 by 3 board
            // gives 6 pairs across and 6 down.
            TryAddPossibleSwap(*cell, cell->GetCellRight());
            TryAddPossibleSwap(*cell, cell->GetCellDown());
        }
    }
}

/// For changes that the frame loop does not see. The hint goes too, for it was chosen from the old list.
void Match3Runner::RefreshPossibleSwaps() {
    ClearRandomMatchHighlight();
    UpdatePossibleSwaps();
}

void Match3Runner::TryAddPossibleSwap(GridCell& cellA, GridCell* cellB) {
    if (!IsSwappable(cellB)) {
        return;
    }
    const Vector2Int placeA = cellA.Coordinates();
    const Vector2Int placeB = cellB->Coordinates();
    // In force for the match tests and the predictions below, and undone on leaving the function.
    const TrialExchange exchange(cellA, *cellB);
    // Both places are tested, even if the first matches, because each may earn a powerup of its
    // own.
    const bool matchesAtA = HasMatchAfterSwap(placeA.x, placeA.y);
    const bool matchesAtB = HasMatchAfterSwap(placeB.x, placeB.y);
    if (matchesAtA || matchesAtB) {
        // The powerup noted for cell A is the one that B's item would make on arriving at A's
        // place, and the other way round. Empty means none.
        possibleSwaps.push_back({{cellA, cellB},
                                 matchesAtA ? PredictPowerup(placeA) : ItemTypeEnum::Empty,
                                 matchesAtB ? PredictPowerup(placeB) : ItemTypeEnum::Empty});
    }
}

// Makes no exchange itself. The callers hold a TrialExchange, so the grid already shows the
// swapped state.
bool Match3Runner::HasMatchAfterSwap(int x, int y) const {
    const ::Grid& grid = Grid();
    return horizontalMatchDetector.HasMatchAfterSwap(grid, x, y, isUsableForMatch_) ||
           verticalMatchDetector.HasMatchAfterSwap(grid, x, y, isUsableForMatch_) ||
           squareMatchDetector.HasMatchAfterSwap(grid, x, y, isUsableForMatch_);
}

/// A guess for the hint's sake. Real matches rank their shapes differently.
ItemTypeEnum Match3Runner::PredictPowerup(Vector2Int place) const {
    const ::Grid& grid = Grid();
    // A HelpDot at this place predicts no powerup. An empty cell gives a null item, which the cast
    // lets through.
    if (dynamic_cast<HelpDot*>(grid.Item(place)->Item())) {
        return ItemTypeEnum::Empty;
    }
    const auto finds = [&](const MatchDetector& detector) {
        return detector.HasMatchAfterSwap(grid, place.x, place.y, isUsableForMatch_);
    };
    // The first shape found decides, so a T or L outranks a square, and a square outranks a
    // straight run of any length.
    if (finds(tShapedMatchDetector) || finds(lShapedMatchDetector)) {
        return ItemTypeEnum::AreaClearer;
    }
    if (finds(squareMatchDetector)) {
        return ItemTypeEnum::FlyingClearer;
    }

    const auto run = [&](auto lengthOf) { return lengthOf(grid, place.x, place.y, isUsableForMatch_); };
    // The cell itself is the 1 in the middle: two matching cells to its left and one to its right
    // make a row of 4.
    const int row = run(HorizontalMatchDetector::GetLeftLength) + 1 + run(HorizontalMatchDetector::GetRightLength);
    const int column = run(VerticalMatchDetector::GetTopLength) + 1 + run(VerticalMatchDetector::GetBottomLength);
    const int longest = std::max(row, column);
    if (longest >= Gameplay::Match::kColorClearerLength) {
        return ItemTypeEnum::ColorClearer;
    }
    // Exactly this length, as the longer runs have returned above and shorter ones earn nothing.
    return longest == Gameplay::Match::kLineClearerLength ? ItemTypeEnum::LineClearer : ItemTypeEnum::Empty;
}

const std::vector<PossibleSwap>& Match3Runner::PossibleSwaps() {
    // A list counted on a busy board stays stale, so each call counts again until one finds the
    // board at rest.
    if (arePossibleSwapsDue_ || arePossibleSwapsStale_) {
        UpdatePossibleSwaps();
    }
    return possibleSwaps;
}

bool Match3Runner::IsSwapPossible(const GridCell& cellA, const GridCell& cellB) {
    return std::ranges::any_of(PossibleSwaps(), [&](const PossibleSwap& swap) { return swap.Matches(cellA, cellB); });
}

void Match3Runner::HighlightRandomMatch() {
    ClearRandomMatchHighlight();
    highlightRandomMatchRoutine = StartRoutine(Hint());
}

void Match3Runner::ClearRandomMatchHighlight() {
    // The member is emptied before the routine is stopped, and the cell list below is taken over
    // in the same way, so a second call finds nothing left to undo.
    std::exchange(highlightRandomMatchRoutine, {}).Stop();
    for (const auto& cell : std::exchange(cellsToHighlight, {})) {
        if (IGridItem* item = cell->Item()) {
            // PoseHint shifts and lights items by small amounts, so stopping in mid-pulse would
            // otherwise leave them off their cells.
            item->Object().SetPosition(cell->Position());
            item->SetHighlight(0);
        }
    }
    ClearPowerupMatchHintEffect();
}

void Match3Runner::ClearPowerupMatchHintEffect() {
    if (PowerupMatchHintEffect* effect = std::exchange(powerupMatchHintEffect, nullptr).Get()) {
        effect->Clear();
    }
}

int Match3Runner::HintWeightOf(ItemTypeEnum powerup) const {
    switch (powerup) {
        case ItemTypeEnum::LineClearer:
            return lineClearerMatchWeight;
        case ItemTypeEnum::AreaClearer:
            return areaClearerMatchWeight;
        case ItemTypeEnum::ColorClearer:
            return colorClearerMatchWeight;
        case ItemTypeEnum::FlyingClearer:
            return flyingClearerMatchWeight;
        default:
            return 0;
    }
}

Routine Match3Runner::Hint() {
    const std::vector<PossibleSwap>& possible = PossibleSwaps();
    // As soon as one swap makes a powerup, plain swaps are left out. If none does, they all go in,
    // with weight 0.
    const bool anyMakesPowerup = std::ranges::any_of(possible, &PossibleSwap::HasPowerup);
    // Holds copies, so the hint can go on choosing after the shared list has been counted again.
    WeightedList<PossibleSwap> swaps;
    for (const PossibleSwap& swap : possible) {
        if (swap.HasPowerup() || !anyMakesPowerup) {
            // The better of the two powerups sets the weight: with 3 at one cell and 5 at the
            // other, the swap weighs 5.
            swaps.Add(swap, static_cast<float>(
                                std::max(HintWeightOf(swap.powerupAtCellA), HintWeightOf(swap.powerupAtCellB))));
        }
    }

    // Without a swap to show, the routine ends at once. Otherwise it repeats until
    // ClearRandomMatchHighlight stops it.
    while (!swaps.IsEmpty()) {
        co_await Seconds(matchHighlightInterval);
        const PossibleSwap& swap = swaps.Next();
        // Must come before the effect is created, which needs the cells that this call collects.
        const Ref<GridCell> target = PrepareHint(swap);
        if (swap.HasPowerup() && powerupMatchHintEffectTemplate) {
            powerupMatchHintEffect = powerupMatchHintEffectTemplate->Create(swap, cellsToHighlight);
        }
        for (int pulse = 0; pulse < matchHighlightRepeatCount; ++pulse) {
            co_await OverTime(matchHighlightDuration, [&](float progress) { PoseHint(*target, progress); });
            co_await Seconds(matchHighlightRepeatInterval);
        }
        ClearPowerupMatchHintEffect();
    }
}

/// Fills `cellsToHighlight`, and gives the cell that the first of them is to move into.
GridCell& Match3Runner::PrepareHint(const PossibleSwap& swap) {
    const TrialExchange exchange(*swap.cellA, *swap.cellB);
    const Vector2Int placeB = swap.cellB->Coordinates();
    // With powerups the heavier side is the target, and a tie goes to B. Without, the target is B
    // if the swap matches there, else A.
    const bool isAtA = swap.HasPowerup() ? HintWeightOf(swap.powerupAtCellB) < HintWeightOf(swap.powerupAtCellA)
                                         : !HasMatchAfterSwap(placeB.x, placeB.y);
    GridCell& target = isAtA ? *swap.cellA : *swap.cellB;
    const Vector2Int place = target.Coordinates();

    // The item that moves is the one opposite the target. It has to be first, as PoseHint shifts
    // the front cell and only lights the rest.
    cellsToHighlight = {isAtA ? swap.cellB : swap.cellA};
    // The first detector that finds a match supplies the cells, so the order decides which shape
    // is shown when several fit.
    const MatchDetector* detectors[] = {&tShapedMatchDetector, &lShapedMatchDetector, &squareMatchDetector,
                                        &horizontalMatchDetector, &verticalMatchDetector};
    for (const MatchDetector* detector : detectors) {
        if (detector->HasMatchAfterSwap(Grid(), place.x, place.y, isUsableForMatch_)) {
            const CellList others = detector->GetCellsToHighlight(Grid(), place.x, place.y, isUsableForMatch_);
            cellsToHighlight.insert(cellsToHighlight.end(), others.begin(), others.end());
            break;
        }
    }
    return target;
}

void Match3Runner::PoseHint(const GridCell& target, float progress) {
    // An item may be matched or removed while the hint is running, and the loop below needs one in
    // each cell.
    const bool isIntact = std::ranges::all_of(cellsToHighlight, [](const auto& cell) { return cell->HasItem(); });
    if (!isIntact) {
        // This stops the routine that we are in, at its next wait.
        ClearRandomMatchHighlight();
        return;
    }
    const float strength = matchHighlightCurve.Evaluate(progress);
    for (const auto& cell : cellsToHighlight) {
        // The curve may overshoot 1. The highlight is held to the range from 0 to 1, while the
        // movement below uses the raw strength.
        cell->Item()->SetHighlight(Math::Clamp01(strength));
    }
    const GridCell& mover = *cellsToHighlight.front();
    // The shift is measured from the cell, not from the item's last position, so it does not add
    // up over frames. A strength of 0.5 and a relative movement of 0.2 put the item a tenth of the
    // way to the target.
    mover.Item()->Object().SetPosition(
        Math::Lerp(mover.Position(), target.Position(), strength * matchHighlightRelativeMovement));
}
