/*
 * Scores the moves open on a match-3 board by estimated worth, so that a caller can ask for the
 * best move, the worst match or the best cell to hit. The constructor notes the wanted colours and
 * the places with work left, and the scoring reads both. Moves are listed first, then each is
 * valued by the match it forms, the powerup it fires or the combo it sets off. These values come
 * down to what clearing or hitting single cells is worth. No move is played: a swap is only
 * imagined by reading colours crosswise, so scores leave out falling pieces and refills.
 */
#include "playtest/MoveJudge.hpp"

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/obstacles/Curtain.hpp"
#include "match3/obstacles/DecorBall.hpp"
#include "match3/obstacles/LayeredBlocks.hpp"
#include "match3/obstacles/SingleHitItems.hpp"
#include "match3/obstacles/ZapBomb.hpp"
#include "match3/powerups/AreaClearer.hpp"
#include "match3/powerups/LineClearer.hpp"

using namespace Match3::ColorUtility;
using Match3::ColorMask;
using Match3::GridCell;

namespace {

// What things are worth, in plain pieces.
constexpr float kWantedPiece = 4;
constexpr float kFloorLayer = 8;
constexpr float kObstacleHit = 10;
// For obstacles that no colour of match can hit at the moment, so that a powerup is drawn to them
// first.
constexpr float kStubbornObstacleHit = 20;
constexpr float kPieceUnderDwarf = 8;
constexpr float kFlight = 16;
constexpr float kColorCombo = 200;
/// Stirring the board close to a chore may bring a better move.
constexpr float kNextToChore = 2;
/// Pieces that are cleared low down set more of the board falling.
constexpr float kEachRowDown = 0.05f;

// Serves as a reach that covers a full row or column, and as the starting distance when no chore
// is left. It must stay larger than the board's sides.
constexpr int kWholeBoard = 100;
constexpr int kShortestLine = 3;
constexpr Vector2Int kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// Tests run from the most valuable shape down, so a shape that fits several counts once, as the
// best. Below the colour clearer's length, a row of 3 crossing a column of 3 gives 32, even if it
// holds a square too. A shape that makes no powerup gives 0, and its pieces are counted by
// WorthOfMatch.
float WorthOfMaking(int row, int column, bool isSquare) {
    constexpr float kColorClearer = 50;
    constexpr float kAreaClearer = 32;
    constexpr float kLineClearer = 20;
    constexpr float kFlyingClearer = 14;
    if (std::max(row, column) >= Gameplay::Match::kColorClearerLength) {
        return kColorClearer;
    }
    if (std::min(row, column) >= kShortestLine) {
        return kAreaClearer;
    }
    if (std::max(row, column) == Gameplay::Match::kLineClearerLength) {
        return kLineClearer;
    }
    return isSquare ? kFlyingClearer : 0;
}

bool HoldsPowerup(const GridCell& cell) {
    return TypeEnumUtilities::IsPowerup(cell.ItemType());
}

bool IsMovable(const GridCell* cell) {
    return cell && !cell->HasOverlay() && !TypeEnumUtilities::IsBlock(cell->ItemType());
}

// A null item gives false, since the cast of null yields null and the later tests are skipped.
// Callers rely on this for empty cells.
bool WantsHits(const IGridItem* item) {
    const auto* attackable = dynamic_cast<const IGridAttackable*>(item);
    return attackable && !TypeEnumUtilities::IsCommon(item->Type()) && attackable->IdealAttackerCount() > 0;
}

bool HasLeaf(const GridCell& cell) {
    return cell.HasOverlay() && cell.Overlay()->Type() == OverlayTypeEnum::Leaf;
}

// Tells whether a match of this colour, made beside the item, would count as a hit. Some kinds
// ignore matches altogether, some answer only to certain colours, and Amber answers only as a
// butterfly.
bool YieldsToMatch(const IGridItem& item, ColorMask color) {
    switch (item.Type()) {
        case ItemTypeEnum::AlarmClock:
        case ItemTypeEnum::Safe:
        case ItemTypeEnum::StoneStatue:
            return false;
        case ItemTypeEnum::Amber:
            return dynamic_cast<const Amber&>(item).CurrentState() == Amber::State::Butterfly;
        case ItemTypeEnum::ColorBlock:
            return dynamic_cast<const ColorBlock&>(item).ColorGroup() == color;
        case ItemTypeEnum::DecorBall:
            return Lists::Contains(dynamic_cast<const DecorBall&>(item).PendingColorGroups(), color);
        case ItemTypeEnum::ZapBomb:
            return Lists::Contains(dynamic_cast<const ZapBomb&>(item).PendingColorGroups(), color);
        default:
            return true;
    }
}

bool YieldsToAnyMatch(const IGridItem& item) {
    return std::ranges::any_of(GetColors(kAllColors), [&](ColorMask color) { return YieldsToMatch(item, color); });
}

bool IsUnderDwarf(const GridCell& cell) {
    // The decrement comes before the test, so the search starts one cell up and ends at row 0:
    // from row 3 it looks at rows 2, 1 and 0. Gaps in the grid are passed over, not taken as the
    // end of the column.
    for (Vector2Int place = cell.Coordinates(); --place.y >= 0;) {
        if (const GridCell* above = cell.Grid().Item(place); above && above->ItemType() == ItemTypeEnum::Dwarf) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Wanted colours and chores are gathered once and describe the board as it is now. After the board
// changes, build a new judge, or the scores will follow old goals.
MoveJudge::MoveJudge(Match3Runner& runner) : runner_(runner), grid_(runner.Grid()) {
    const std::vector<ColorMask> curtainColors = Curtain::GetPendingCurtainColors();
    for (const ColorMask color : GetColors(kAllColors)) {
        if (LevelTarget_Dot::IsColorGroupPendingTarget(color) || Lists::Contains(curtainColors, color)) {
            wantedColors_ |= color;
        }
    }
    for (const auto& cell : grid_.Cells()) {
        // A leaf is a chore in itself. Under another kind of overlay, neither the floor layer nor
        // the obstacle counts as one.
        if (HasLeaf(*cell) || (!cell->HasOverlay() && (cell->HasUnderlay() || WantsHits(cell->Item())))) {
            chores_.push_back(cell->Coordinates());
        }
    }
}

// Gives nothing when there is no legal move. Of equal moves, the first listed wins.
std::optional<BoardMove> MoveJudge::BestMove() const {
    const std::vector<BoardMove> moves = LegalMoves();
    const auto best = std::ranges::max_element(moves, {}, [this](BoardMove move) { return WorthOf(move); });
    return best == moves.end() ? std::nullopt : std::optional(*best);
}

std::optional<BoardMove> MoveJudge::WorstMove() const {
    std::vector<BoardMove> moves = LegalMoves();
    // A tap or a swap with a powerup fires it, and what it clears is worth more than its score here says: the score
    // holds it back for a combo.
    std::erase_if(moves, [this](BoardMove move) {
        return move.IsTap() || dynamic_cast<const PowerupItem*>(grid_.Item(move.from)->Item()) ||
               dynamic_cast<const PowerupItem*>(grid_.Item(move.to)->Item());
    });
    // Pairs compare by worth first. On a tie, the move whose lower end is higher on the board
    // wins, as rows count downwards.
    const auto worst = std::ranges::min_element(
        moves, {}, [this](BoardMove move) { return std::pair(WorthOf(move), std::max(move.from.y, move.to.y)); });
    return worst == moves.end() ? std::nullopt : std::optional(*worst);
}

// Needs a grid with at least one cell, since the maximum of an empty range is undefined.
Vector2Int MoveJudge::BestCellToHit() const {
    return std::ranges::max(grid_.Cells(), {}, [this](const auto& cell) { return WorthOfHit(*cell); })->Coordinates();
}

std::vector<BoardMove> MoveJudge::LegalMoves() const {
    std::vector<BoardMove> moves;
    for (const Gameplay::Swap& swap : runner_.PossibleSwaps()) {
        const BoardMove move{swap.cellA->Coordinates(), swap.cellB->Coordinates()};
        // Puts the cell that holds an item first, so that `from` is the piece that moves. If cellA
        // is empty, the two ends are exchanged.
        moves.push_back(swap.cellA->HasItem() ? move : BoardMove{move.to, move.from});
    }
    for (const auto& cell : grid_.Cells()) {
        const auto* powerup = dynamic_cast<const PowerupItem*>(cell->Item());
        if (!powerup || !powerup->CanApply() || cell->HasOverlay()) {
            continue;
        }
        // A tap is written as a move from a cell to itself.
        moves.push_back({cell->Coordinates(), cell->Coordinates()});
        // A powerup may be swapped without forming a match. Two neighbouring powerups can thus be
        // listed from both sides, which lets the combo be judged at either end.
        for (const auto& neighbour : cell->GetAdjacentGridCells()) {
            if (IsMovable(neighbour.Get()) && powerup->CanSwapWithNonBlockItem(neighbour->Item())) {
                moves.push_back({cell->Coordinates(), neighbour->Coordinates()});
            }
        }
    }
    // When the runner restricts play to certain swaps, taps are dropped, and when it restricts
    // play to certain clicks, swaps are dropped. Both ends of what remains must be allowed too.
    std::erase_if(moves, [this](BoardMove move) {
        return (move.IsTap() ? runner_.IsAllowedSwapsSet() : runner_.IsAllowedClicksSet()) ||
               !runner_.IsCellAllowedClickOrSwap(*grid_.Item(move.from)) ||
               !runner_.IsCellAllowedClickOrSwap(*grid_.Item(move.to));
    });
    return moves;
}

float MoveJudge::WorthOf(BoardMove move) const {
    const GridCell& from = *grid_.Item(move.from);
    const GridCell& to = *grid_.Item(move.to);
    if (move.IsTap()) {
        return WorthOfFiring(*from.Item(), move.to, nullptr);
    }
    if (HoldsPowerup(from) && HoldsPowerup(to)) {
        return WorthOfCombo(*from.Item(), *to.Item(), move.to);
    }
    // Both ends are scored because one swap can complete a match at each. Only `from` is checked
    // for a powerup, since LegalMoves also lists a powerup's swaps with the powerup first.
    return WorthOfMatch(move, move.from) + WorthOfMatch(move, move.to) +
           (HoldsPowerup(from) ? WorthOfFiring(*from.Item(), move.to, to.ItemAsDot()) : 0);
}

// Reads the board as if the move were made, without touching the grid. If red at (2, 3) is swapped
// with blue at (2, 4), asking for (2, 3) gives blue and for (2, 4) gives red. Places off the grid,
// and cells that cannot join a match, give NONE.
ColorMask MoveJudge::ColorAfter(BoardMove move, Vector2Int place) const {
    const GridCell* cell = grid_.Item(place == move.from ? move.to : place == move.to ? move.from : place);
    return cell && cell->ItemAsDot() && runner_.IsCellGenerallyUsableForMatch(*cell) ? cell->ItemAsDot()->ColorGroup()
                                                                                     : NONE;
}

float MoveJudge::WorthOfMatch(BoardMove move, Vector2Int place) const {
    const ColorMask color = ColorAfter(move, place);
    // NONE is never alike, even to itself. A place without a usable colour therefore gathers no
    // cells and scores 0.
    const auto isAlike = [&](Vector2Int offset) { return color != NONE && ColorAfter(move, place + offset) == color; };
    Cells match;
    const auto take = [&](Vector2Int offset) {
        // The piece where a row, column or square overlap is taken once, so it is not paid for
        // twice.
        if (const GridCell* cell = grid_.Item(place + offset); !Lists::Contains(match, cell)) {
            match.push_back(cell);
        }
    };
    const auto takeLine = [&](Vector2Int step) {
        int first = 0;
        int last = 0;
        while (isAlike(step * (first - 1))) {
            --first;
        }
        while (isAlike(step * (last + 1))) {
            ++last;
        }
        const int length = last - first + 1;
        // The full length is returned even when the line is too short to take, so a pair adds no
        // cells but still reports 2.
        for (int index = first; length >= kShortestLine && index <= last; ++index) {
            take(step * index);
        }
        return length;
    };

    const int row = takeLine({1, 0});
    const int column = takeLine({0, 1});
    bool isSquare = false;
    for (const Vector2Int& step : kSteps) {
        // The step turned by a quarter. The four steps thus try the four 2 by 2 squares that have
        // this place as a corner.
        const Vector2Int turned(-step.y, step.x);
        const Vector2Int square[] = {{0, 0}, step, turned, step + turned};
        if (std::ranges::all_of(square, isAlike)) {
            std::ranges::for_each(square, take);
            isSquare = true;
        }
    }

    float worth = WorthOfMaking(row, column, isSquare) + WorthOfMatchBeside(match, color);
    for (const GridCell* cell : match) {
        worth += WorthOfClearing(*cell, color);
    }
    return worth;
}

float MoveJudge::WorthOfClearing(const GridCell& cell, ColorMask color) const {
    const Vector2Int place = cell.Coordinates();
    int stepsToChore = kWholeBoard;
    for (const Vector2Int& chore : chores_) {
        stepsToChore = std::min(stepsToChore, std::abs(chore.x - place.x) + std::abs(chore.y - place.y));
    }
    // For example, a wanted colour in row 6, on an uncovered floor layer and under no dwarf, gives
    // 4 + 8 + 2 + 0.3 = 14.3. The 2 is the full bonus, as the cell is itself a chore; one step
    // away it would be 1.
    return ((wantedColors_ & color) != NONE ? kWantedPiece : 1) + (cell.HasUnderlay() ? kFloorLayer : 0) +
           (IsUnderDwarf(cell) ? kPieceUnderDwarf : 0) + kNextToChore / static_cast<float>(stepsToChore + 1) +
           kEachRowDown * static_cast<float>(place.y);
}

float MoveJudge::WorthOfMatchBeside(const Cells& match, ColorMask color) const {
    // A set of contents, not cells, so that an obstacle touching several matched pieces counts as
    // one hit.
    std::set<const IGridContent*> touched;
    for (const GridCell* cell : match) {
        for (const auto& neighbour : cell->GetAdjacentGridCells()) {
            const IGridItem* item = neighbour->Item();
            if (HasLeaf(*neighbour)) {
                touched.insert(neighbour->Overlay());
            } else if (!neighbour->HasOverlay() && WantsHits(item) && YieldsToMatch(*item, color)) {
                touched.insert(item);
            }
        }
    }
    return kObstacleHit * static_cast<float>(touched.size());
}

// Scores the powerup at `place`, where it ends up after the move. `partner` is the piece it was
// swapped with, or null for a tap; without one, a colour clearer has no colour to clear and gives
// 0.
float MoveJudge::WorthOfFiring(const IGridItem& powerup, Vector2Int place, const Dot* partner) const {
    // A powerup that would do little where it lies is better kept for a combo.
    constexpr float kKeepsake = 10;
    switch (powerup.Type()) {
        case ItemTypeEnum::LineClearer: {
            const bool isRow = dynamic_cast<const LineClearer&>(powerup).BiDirection() == BiDirectionEnum::Horizontal;
            return WorthOfHits(place, isRow ? Vector2Int(kWholeBoard, 0) : Vector2Int(0, kWholeBoard)) - kKeepsake;
        }
        case ItemTypeEnum::AreaClearer:
            return WorthOfHits(place, Vector2Int(AreaClearer::range)) - 2 * kKeepsake;
        case ItemTypeEnum::ColorClearer:
            return partner ? WorthOfColor(partner->ColorGroup()) - kKeepsake : 0;
        default:
            // Two strips of three cells form the cross around the powerup, and kFlight stands for
            // the hit at its unknown landing place.
            return WorthOfHits(place, {1, 0}) + WorthOfHits(place, {0, 1}) + kFlight - kKeepsake;
    }
}

// The order of the tests matters: a colour clearer outranks whatever it is paired with, then a
// flying clearer does. Nothing is taken off for keeping, as a combo is what powerups are held back
// for.
float MoveJudge::WorthOfCombo(const IGridItem& first, const IGridItem& second, Vector2Int place) const {
    const auto count = [&](ItemTypeEnum type) { return (first.Type() == type) + (second.Type() == type); };
    if (count(ItemTypeEnum::ColorClearer) > 0) {
        return kColorCombo;
    }
    if (count(ItemTypeEnum::FlyingClearer) > 0) {
        return 4 * kFlight;
    }
    const int bombs = count(ItemTypeEnum::AreaClearer);
    if (bombs == 2) {
        return WorthOfHits(place, Vector2Int(2 * AreaClearer::range));
    }
    // With no area clearer, this is one row and one column. With one, the reach of 1 to each side
    // widens them to three rows and three columns.
    return WorthOfHits(place, {kWholeBoard, bombs}) + WorthOfHits(place, {bombs, kWholeBoard});
}

float MoveJudge::WorthOfColor(ColorMask color) const {
    Cells match;
    float worth = 0;
    for (const auto& cell : grid_.Cells()) {
        if (!cell->HasOverlay() && cell->ItemAsDot() && cell->ItemAsDot()->ColorGroup() == color) {
            match.push_back(cell.Get());
            worth += WorthOfClearing(*cell, color);
        }
    }
    // The pieces are passed together, so an obstacle beside several of them still counts once.
    return worth + WorthOfMatchBeside(match, color);
}

float MoveJudge::WorthOfHits(Vector2Int middle, Vector2Int reach) const {
    float worth = 0;
    for (const auto& cell : grid_.Cells()) {
        const Vector2Int distance = glm::abs(cell->Coordinates() - middle);
        // Walking the grid's own cells means that a reach past the edge needs no clipping.
        worth += distance.x <= reach.x && distance.y <= reach.y ? WorthOfHit(*cell) : 0;
    }
    return worth;
}

float MoveJudge::WorthOfHit(const GridCell& cell) const {
    // An overlay hides what lies beneath: a leaf is worth a hit, other overlays nothing.
    if (cell.HasOverlay()) {
        return HasLeaf(cell) ? kObstacleHit : 0;
    }
    if (WantsHits(cell.Item())) {
        return YieldsToAnyMatch(*cell.Item()) ? kObstacleHit : kStubbornObstacleHit;
    }
    return cell.ItemAsDot() ? WorthOfClearing(cell, cell.ItemAsDot()->ColorGroup()) : 0;
}
