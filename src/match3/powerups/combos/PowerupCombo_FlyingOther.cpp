/*
 * Flies a powerup to the cell where it helps most and sets it off there. `CellObstacleCounts`
 * weighs the whole board once per search, and the two `GetTarget` versions add those weights up
 * over the shape that their powerup clears. `Apply_Internal` then reserves the chosen cell, sends
 * a flyer along a path and, once it has landed, makes the real powerup on the spot. Ties are
 * broken at random.
 */
#include "match3/powerups/combos/PowerupCombo_FlyingOther.hpp"

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/AreaClearer.hpp"
#include "match3/powerups/BlastWave.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "match3/powerups/flying/FlyingClearerTargetManager.hpp"
#include "match3/powerups/flying/SpinningPowerupPair.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"

using Match3::CellList;
using Match3::GridCell;

namespace {

const IGridAttackable* AsAttackable(const IGridContent* content) {
    return dynamic_cast<const IGridAttackable*>(content);
}

/// `dwarfs` counts those seen so far in the cell's column: whatever lies below them stands in their way.
int WeighCell(const GridCell& cell, const std::vector<Match3::ColorMask>& wantedColors, int& dwarfs) {
    const IGridAttackable* cover = AsAttackable(cell.Overlay());
    // A cover that can't be attacked shields all that is under it, so the cell is worth nothing
    // and the dwarf count stays as it was.
    if (cell.HasOverlay() && !cover) {
        return 0;
    }
    int weight = cover ? cover->IdealAttackerCount() : 0;
    if (const IGridAttackable* floor = AsAttackable(cell.Underlay())) {
        weight += floor->IdealAttackerCount();
    }
    // A dwarf adds nothing to its own cell through its item, but one to each attackable item
    // further down the column.
    if (cell.ItemType() == ItemTypeEnum::Dwarf) {
        ++dwarfs;
    } else if (const IGridAttackable* item = AsAttackable(cell.Item())) {
        const Dot* dot = cell.ItemAsDot();
        // Items that are not dots always count; a dot counts only in a wanted colour. Take a cover
        // worth 2, a floor worth 1 and one dwarf above: an unwanted dot makes 2 + 1 + 1 = 4, and a
        // wanted dot worth 1 makes 5.
        const bool isWanted = !dot || Lists::Contains(wantedColors, dot->ColorGroup());
        weight += dwarfs + (isWanted ? item->IdealAttackerCount() : 0);
    }
    return weight;
}

/// Drops all but those with the highest score.
template <class T, class Score>
void KeepBest(std::vector<T>& candidates, Score score) {
    // Starting from zero means that a list of zeros is kept whole. Scores of 3, 5, 5 and 0 leave
    // the two fives. Each candidate is scored twice, so the score must not change between calls.
    int best = 0;
    for (const T& candidate : candidates) {
        best = std::max(best, score(candidate));
    }
    std::erase_if(candidates, [&](const T& candidate) { return score(candidate) < best; });
}

CellList WorthAimingAt(CellList cells, const CellObstacleCounts& weights, const Match3Runner& runner) {
    // Where no cell on the board has any weight, the second test lets all of them through and only
    // the runner's rule decides.
    std::erase_if(cells, [&](const Ref<GridCell>& cell) {
        return !runner.CanCellBeAttackedByPowerup(*cell) || !weights.IsWorthAimingAt(*cell);
    });
    return cells;
}

GridCell* AnyOf(const CellList& cells) {
    return cells.empty() ? nullptr : Random::Pick(cells).Get();
}

}  // namespace

CellObstacleCounts::CellObstacleCounts(const Match3Runner& runner) {
    const auto wantedColors = FlyingClearerTargetManager::GetTargetColors(runner);
    // One running count per column, starting at zero. It is right only if `Cells()` lists the
    // upper cells of a column before the lower ones.
    std::vector<int> dwarfsByColumn(static_cast<std::size_t>(runner.Grid().Width()));
    for (const Ref<GridCell>& cell : runner.Grid().Cells()) {
        const int weight = WeighCell(*cell, wantedColors, dwarfsByColumn[cell->Coordinates().x]);
        // Zeros are stored too, because `Of` looks cells up with `at`, which throws for a missing
        // key.
        weights_[cell] = weight;
        hasAny_ = hasAny_ || weight > 0;
    }
}

int CellObstacleCounts::SumOver(const CellList& cells) const {
    int sum = 0;
    for (const Ref<GridCell>& cell : cells) {
        sum += Of(*cell);
    }
    return sum;
}

Routine PowerupCombo_FlyingOther::Apply_Internal(Grid& grid) {
    // With nothing to aim at, the powerup comes down where it took off.
    GridCell* best = GetTarget(grid);
    const Ref<GridCell> target = best ? best : &*cellB;
    // The target stays reserved for the whole flight and is released on landing, just before the
    // powerup goes off there.
    ReservedCells reserved(*this);
    reserved.Add(*target);

    // Only a picture of what is coming: it is hidden on landing, and the powerup that does the
    // work is made afterwards.
    const Ref<SceneObject> flyer = CreateFlyer();
    BlastOff();
    const FlightProperties& properties =
        Runner().GridContentProvider().TryGetItemTemplate<FlyingClearer>()->comboProperties;
    const auto path = FlyingClearerHelper::GetFlightData(*flyer, target->Position(), properties);
    co_await FlyingClearerHelper::TakeOff(flyer, path, target->Position(), properties);
    co_await FlyingClearerHelper::Fly(flyer, path, target->Position(), properties);
    flyer->SetActive(false);
    reserved.ReleaseAll();

    // It reads its cell as it starts, and leaves whatever stands there to be hit like the rest.
    PowerupItem& powerup = CreateOtherPowerup(*target);
    powerup.SetGridCell(target.Get());
    powerup.Apply();
    powerup.SetGridCell(nullptr);
}

SceneObject& PowerupCombo_FlyingOther::CreateFlyer() {
    const Ref<SpinningPowerupPair> pairTemplate = FxManager::Provider().spinningPowerupPairTemplate;
    if (!pairTemplate) {
        // Without a pair to show, the other powerup is the flyer. It is never applied;
        // `Apply_Internal` makes a second one at the target.
        return CreateOtherPowerup(*cellB).Object();
    }
    ItemData first{ItemTypeEnum::FlyingClearer};
    ItemData second{GetOtherPowerupType(), GetOtherPowerupBiDirection()};
    // A vertical rocket that comes first gives the pair rocket, pinwheel; the direction travels
    // with its type.
    if (!isFlyingFirst) {
        std::swap(first, second);
    }
    SceneObject& pair =
        pairTemplate
            ->Create(BiDirectionEnum::Horizontal, first.type, second.type, first.biDirection, second.biDirection)
            ->Object();
    pair.SetPosition(cellB->Position());
    pair.SetRotation(Runner().GridItemParent().Rotation());
    return pair;
}

PowerupItem& PowerupCombo_FlyingOther::CreateOtherPowerup(const GridCell& cell) {
    return CreatePowerup({GetOtherPowerupType(), GetOtherPowerupBiDirection()}, cell);
}

GridCell* PowerupCombo_FlyingArea::GetTarget(const Grid& grid) const {
    const CellObstacleCounts weights(Runner());
    // Only the centre has to be worth a hit itself. The choice among centres goes by the total
    // around them, so a centre of 1 with 6 around it beats a lone 3.
    CellList centres = WorthAimingAt(grid.Cells(), weights, Runner());
    KeepBest(centres,
             [&](const Ref<GridCell>& centre) { return weights.SumOver(CellsAround(*centre, AreaClearer::range)); });
    return AnyOf(centres);
}

GridCell* PowerupCombo_FlyingLine::GetTarget(const Grid& grid) const {
    const bool isVertical = biDirection == BiDirectionEnum::Vertical;
    // One list for each line that the rocket could sweep: on a board 9 wide and 7 high, 9 columns
    // or 7 rows.
    std::vector<CellList> lines(static_cast<std::size_t>(isVertical ? grid.Width() : grid.Height()));
    for (const Ref<GridCell>& cell : grid.Cells()) {
        lines[isVertical ? cell->Coordinates().x : cell->Coordinates().y].push_back(cell);
    }

    const CellObstacleCounts weights(Runner());
    KeepBest(lines, [&](const CellList& line) { return weights.SumOver(line); });
    // The rocket sweeps the whole line, so any qualifying cell in it will do. If the picked line
    // has none the result is null, and `Apply_Internal` lands on cell B.
    return AnyOf(WorthAimingAt(Random::Pick(lines), weights, Runner()));
}
