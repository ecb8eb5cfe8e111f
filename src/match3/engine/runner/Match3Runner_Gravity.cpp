// Falling, sliding past blocks, and the new items that come in from above.

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/WeightedList.hpp"

using Match3::CellList;
using Match3::GridCell;
using SpawnData = SpawnerData::SpawnData;

namespace {

// Row 0 is the top of the board, so a smaller y is higher up.
constexpr int kUpwards = -1;
constexpr int kDownwards = 1;
// Compared with a squared length, so an item counts as arrived within 0.00001 units of its cell.
constexpr float kArrivalDistanceSquared = 1e-10f;

/// The bottom row first, and each row from the left.
CellList InVisitingOrder(const Match3::CellSet& set) {
    // A copy, which lets AdvanceFall and TryFill add to and remove from the set while the caller
    // walks the list.
    CellList cells = set.Cells();
    // Cells (0,4), (3,5) and (1,5) get the keys (-4,0), (-5,3) and (-5,1), and are visited as
    // (1,5), (3,5), (0,4). Going upwards means that a lower item has moved on before the one above
    // it looks for room.
    std::ranges::sort(cells, {},
                      [](const auto& cell) { return std::pair(-cell->Coordinates().y, cell->Coordinates().x); });
    return cells;
}

/// The next cell of the column, however many holes lie between.
GridCell* NextInColumn(const GridCell& cell, int step) {
    const Grid& grid = cell.Grid();
    for (int y = cell.Coordinates().y + step; y >= 0 && y < grid.Height(); y += step) {
        if (GridCell* next = grid.Item(cell.Coordinates().x, y)) {
            return next;
        }
    }
    return nullptr;
}

/// Whether the nearest item above is one that never falls, so that the cell can only be filled from the side.
bool IsBlockedFromAbove(const GridCell& cell) {
    const GridCell* above = NextInColumn(cell, kUpwards);
    // Empty cells are passed over. If no item is found up to the top edge, the cell is not
    // blocked.
    while (above && !above->HasItem()) {
        above = NextInColumn(*above, kUpwards);
    }
    return above && TypeEnumUtilities::IsBlock(above->ItemType());
}

bool HasBlockOverlay(const GridCell& cell) {
    return cell.HasOverlay() && TypeEnumUtilities::IsBlock(cell.Overlay()->Type());
}

/// Lengthens a step on a slanted path, so that the item keeps the pace of a straight fall.
float SlantedStep(float step, Vector3 path, Vector3 down) {
    constexpr float kFlattestSlope = 0.01f;
    // The cosine of the angle between the path and straight down. On a 45 degree slide it is about
    // 0.71, so a step of 0.1 becomes about 0.14, of which 0.1 is downwards.
    const float slope = glm::dot(Math::Normalized(path), down);
    // A path that is nearly level or rises keeps its plain step, since dividing by a tiny or
    // negative slope would fling the item away or turn it round.
    return slope > kFlattestSlope ? step / slope : step;
}

/// The entry that gives the next item, if any does. Entries that can give no more are dropped on the way.
SpawnData* ChooseEntry(std::vector<SpawnData>& entries, bool dropsPowerups) {
    constexpr float kWeightScale = 1000;
    WeightedList<int> pool;
    // The index moves on only when an entry joins the pool. After an erasure the next entry has
    // slid into the same place, and the pool's indices, all lower, still hold.
    for (int index = 0; index < Lists::Count(entries);) {
        SpawnData& entry = entries[index];
        // Powerup entries are removed for good here, not just passed over for this one item.
        if (entry.count < 1 || (dropsPowerups && TypeEnumUtilities::IsPowerup(entry.itemType))) {
            entries.erase(entries.begin() + index);
            continue;
        }
        // A sequential entry at the front is the sole candidate, and if its chance fails there is
        // no entry this time, though it keeps its place. Further back it closes the pool: for
        // weighted A, weighted B, sequential C, weighted D, the choice is between A and B, and C
        // waits until both are used up.
        if (entry.mode == SpawnData::Mode::Sequential) {
            if (pool.IsEmpty()) {
                return Random::Value() <= entry.probability ? &entry : nullptr;
            }
            break;
        }
        // Weights are rounded thousandths, so 0.25 gives 250. The minimum of 1 leaves even a
        // chance of 0.0001 able to be drawn.
        pool.Add(index++, static_cast<float>(std::max(1, Math::RoundToInt(entry.probability * kWeightScale))));
    }
    // The pointer leads into the vector and is good only until entries are next added or erased.
    return pool.IsEmpty() ? nullptr : &entries[pool.Next()];
}

QuadDirectionEnum RandomDirection() {
    const bool isVertical = Random::Value() < 0.5f;
    const bool isFirst = Random::Value() < 0.5f;
    if (isVertical) {
        return isFirst ? QuadDirectionEnum::Up : QuadDirectionEnum::Down;
    }
    return isFirst ? QuadDirectionEnum::Left : QuadDirectionEnum::Right;
}

}  // namespace

void Match3Runner::TryAddEmptyGridCell(GridCell& cell) {
    if (!cell.HasItem()) {
        emptyGridCells.Add(cell);
    }
}

// The check weeds out cells whose item left the board on arrival in Receive.
void Match3Runner::TryAddReceivingGravityGridCell(GridCell& cell) {
    if (cell.HasItem()) {
        receivingGravityCells.Add(cell);
    }
}

// One frame of gravity: items that are falling move first, then empty cells are filled, and last
// the cells that received an item join the falling ones. True when something landed or a cell was
// filled, not when items merely moved.
bool Match3Runner::Update_Gravity() {
    bool hasChanged = false;
    newReceivingGravityCells.Clear();
    for (const auto& cell : InVisitingOrder(receivingGravityCells)) {
        // The call stands to the right of |=, so it is made for each cell even after hasChanged is
        // true. A short-circuiting || would freeze the remaining items.
        hasChanged |= AdvanceFall(*cell);
    }

    newEmptyCells.Clear();
    for (const auto& cell : InVisitingOrder(emptyGridCells)) {
        // A cell that gave its item away in this pass waits for the next frame to be filled.
        hasChanged |= !newEmptyCells.Contains(*cell) && TryFill(*cell);
    }

    // Merged after both loops, so an item that was handed on this frame takes its next regular
    // step in the next one.
    for (const auto& cell : newReceivingGravityCells.Cells()) {
        TryAddReceivingGravityGridCell(*cell);
    }
    return hasChanged;
}

/// True when the cell's item has landed.
bool Match3Runner::AdvanceFall(GridCell& cell) {
    // An item can vanish while its cell is still listed as receiving.
    if (!cell.HasItem()) {
        receivingGravityCells.Remove(cell);
        return false;
    }

    SceneObject& item = cell.Item()->Object();
    const Vector3 path = cell.Position() - item.Position();
    const float step = SlantedStep(Accelerate(cell) * Time::Delta(), path, Grid().Down());
    const Vector3 position = Math::MoveTowards(item.Position(), cell.Position(), step);
    item.SetPosition(position);
    if (const Vector3 rest = cell.Position() - position; glm::dot(rest, rest) >= kArrivalDistanceSquared) {
        return false;
    }

    // Off the list before the item is passed on, because from here it has either landed, halted,
    // or belongs to another cell's entry.
    receivingGravityCells.Remove(cell);
    // The second argument is the part of the step that the arrival did not use: a step of 0.3 over
    // a path of 0.1 leaves 0.2. An item stopped by the powerup check keeps its speed, by which
    // LandHaltedItems can find it later.
    return !IsCellOccupiedByPowerup(cell) && PassOnOrLand(cell, step - glm::length(path));
}

/// Gives the cell's item this frame's speed. It never catches up with the item that falls ahead of it.
float Match3Runner::Accelerate(const GridCell& cell) const {
    float speed = cell.Item()->FallSpeed() + baseGravity * Time::Delta();
    // Zero or less means no limit.
    if (terminalVelocity > 0) {
        speed = std::min(speed, terminalVelocity);
    }
    const IGridItem* ahead = cell.LastDroppedItem();
    // The item that last left this cell may be off the board by now, and then has no cell.
    const GridCell* cellAhead = ahead ? ahead->GridCell() : nullptr;
    // Swaps can carry that item back up, and two items that waited for each other would hang for ever.
    if (cellAhead && IsCellReceivingGravity(*cellAhead) && cellAhead->Coordinates().y > cell.Coordinates().y) {
        speed = std::min(speed, ahead->FallSpeed());
    }
    cell.Item()->SetFallSpeed(speed);
    return speed;
}

/// For an item that has reached its cell. True when it lands there.
bool Match3Runner::PassOnOrLand(GridCell& cell, float leftover) {
    IGridItem& item = *cell.Item();
    GridCell* next = NextInColumn(cell, kDownwards);
    // A straight fall comes first. The floor, an item, a block overlay or a spawner below closes
    // that way and leaves the slide.
    if (next && !next->HasItem() && !HasBlockOverlay(*next) && !CellHasSpawnerData(next)) {
        // The cell below is free but cannot take an item just now. The item halts here without
        // landing and without sliding aside.
        if (!emptyGridCells.Contains(*next) || !IsCellAllowedToReceiveGravity(*next)) {
            return false;
        }
    } else {
        next = FindSlideTarget(cell);
    }

    if (!next) {
        Land(cell);
        return true;
    }

    // The item leaves its old cell before the new one takes it, so that it is never in two cells
    // at once. The reference taken above keeps it at hand in between.
    cell.TryDropItem();
    Receive(*next, item);
    // Spending the rest of the step at once keeps the pace even across cell borders. It can be
    // zero or slightly negative when the item stopped just within the arrival distance.
    if (leftover > 0) {
        item.Object().SetPosition(Math::MoveTowards(item.Object().Position(), next->Position(), leftover));
    }
    return false;
}

// Reached from a fall that ends and from LandHaltedItems. The delay comes from h = g * t * t / 2:
// a cell 1 unit high under a gravity of 8 gives the square root of 0.25, half a second.
void Match3Runner::Land(GridCell& cell) {
    cell.Item()->OnGravityApplied();
    Fx::Play(FxManager::Provider().landAudio);
    // As long as an item takes to fall one cell, which lets the rest of a match arrive.
    TryAddCheckForMatchesGridCell(cell, std::sqrt(2 * Grid().CellSize().y / baseGravity));
}

/// For a board that has come to rest. An item halts without landing in a reserved cell, or over an empty one that is
/// busy. If it then had no further to fall, it would keep its speed and never be checked for a match.
bool Match3Runner::LandHaltedItems() {
    bool hasLanded = false;
    for (const auto& cell : Grid().Cells()) {
        if (cell->HasItem() && cell->Item()->FallSpeed() > 0 && !IsCellReceivingGravity(*cell)) {
            Land(*cell);
            hasLanded = true;
        }
    }
    return hasLanded;
}

GridCell* Match3Runner::FindSlideTarget(const GridCell& cell) const {
    // Lower left is tried before lower right, which agrees with FindSource, where the upper right
    // neighbour comes first.
    for (GridCell* target : {cell.GetCellAt({-1, 1}), cell.GetCellAt({1, 1})}) {
        // The target must be blocked from above, or else its own column would supply it and the
        // two items would compete for the cell.
        if (target && !target->HasItem() && emptyGridCells.Contains(*target) &&
            IsCellAllowedToReceiveGravity(*target) && !HasBlockOverlay(*target) && !CellHasSpawnerData(target) &&
            IsBlockedFromAbove(*target)) {
            return target;
        }
    }
    return nullptr;
}

// True when the cell received an item. The other early exits leave it among the empty cells, so it
// is tried again next frame; only a cell that already holds an item is struck off.
bool Match3Runner::TryFill(GridCell& cell) {
    if (cell.HasItem()) {
        Log::Info("Removing cell @({}) because has item", cell);
        emptyGridCells.Remove(cell);
        return false;
    }
    if (HasBlockOverlay(cell)) {
        Log::Info("Ignoring cell @ {} because it has a block overlay", cell);
        return false;
    }
    if (!IsCellAllowedToReceiveGravity(cell)) {
        Log::Info("Ignoring cell @({}) because not allowed to receive gravity", cell);
        return false;
    }
    if (IsLastDroppedItemTooClose(cell)) {
        Log::Info("Ignoring cell @({}) because last item is too close", cell);
        return false;
    }

    // Spawners and the topmost cell of a column have no cell above to draw from, so they make new
    // items. This also guarantees FindSource a cell above.
    if (CellHasSpawnerData(&cell) || !NextInColumn(cell, kUpwards)) {
        Refill(cell);
        return true;
    }
    GridCell* source = FindSource(cell);
    if (source) {
        IGridItem& item = *source->Item();
        source->TryDropItem();
        Receive(cell, item);
        // Keeps the loop in Update_Gravity from filling the source in this same pass.
        newEmptyCells.Add(*source);
    }
    return source != nullptr;
}

bool Match3Runner::IsLastDroppedItemTooClose(const GridCell& cell) const {
    const IGridItem* last = cell.LastDroppedItem();
    // Spacing matters only while the last item is still falling. Once it rests or has left the
    // board, the cell may be filled at once.
    if (!last || !last->GridCell() || !IsCellReceivingGravity(*last->GridCell())) {
        return false;
    }
    // How far the item is below this cell, plus one more frame of its fall. With the cell at
    // height 5, the item at 4.4, and 0.1 to fall, the gap is 0.7; a ratio of 0.8 and cells 1 unit
    // high make the cell wait.
    const float gap = cell.Position().y - last->Object().Position().y + last->FallSpeed() * Time::Delta();
    return gap < distanceRatioOfDroppedRequiredToFillEmptyCell * Grid().CellSize().y;
}

GridCell* Match3Runner::FindSource(const GridCell& cell) const {
    // A cell that is open above takes from its own column or not at all. If the item there cannot
    // leave yet, the cell waits and does not draw from the side.
    if (!IsBlockedFromAbove(cell)) {
        GridCell* above = NextInColumn(cell, kUpwards);
        return CanCellDropItem(*above) ? above : nullptr;
    }
    // A neighbour's own column is served first.
    for (GridCell* source : {cell.GetCellAt({1, -1}), cell.GetCellAt({-1, -1})}) {
        if (source && CanCellDropItem(*source) && !HasEmptyCellBelow(*source)) {
            return source;
        }
    }
    return nullptr;
}

// Refusing cells that received an item this frame stops that item from being handed on twice in
// one pass.
bool Match3Runner::CanCellDropItem(const GridCell& cell) const {
    return cell.HasItem() && !TypeEnumUtilities::IsBlock(cell.ItemType()) && IsCellAtRest(cell) &&
           !newReceivingGravityCells.Contains(cell) && !HasBlockOverlay(cell);
}

bool Match3Runner::HasEmptyCellBelow(const GridCell& cell) const {
    for (GridCell* below = NextInColumn(cell, kDownwards); below; below = NextInColumn(*below, kDownwards)) {
        // Obstacles and spawners cut the column, so empty cells beneath them get nothing from this
        // cell and do not hold it back.
        if (TypeEnumUtilities::IsObstacle(below->ItemType()) || CellHasSpawnerData(below)) {
            return false;
        }
        if (emptyGridCells.Contains(*below)) {
            return true;
        }
    }
    return false;
}

void Match3Runner::Receive(GridCell& cell, IGridItem& item) {
    // In this order, because an item may leave the board on arrival and so empty the cell again.
    emptyGridCells.Remove(cell);
    cell.SetItem(item);
    newReceivingGravityCells.Add(cell);
}

void Match3Runner::Refill(GridCell& cell) {
    const ColorList disallowedColors = GetDisallowedColors(cell);
    const bool isSpawner = CellHasSpawnerData(&cell);
    if (isSpawner) {
        Log::Info("Spawning new item from spawner data for cell @({})", cell);
        SpawnFromRule(cell, spawnerDatas.at(cell), disallowedColors);
    }

    // Also reached by a spawner whose rule gave nothing, because its entries ran out, a chance
    // failed or the item could not be created. A plain dot then fills the cell.
    if (!cell.HasItem()) {
        Log::Info("Spawning new {} cell @({})", isSpawner ? "dot from spawner data for" : "item dot", cell);
        const Vector2Int place = cell.Coordinates();
        const ColorMask color = GetRandomColorForCell(place.x, place.y, CurrentLeniency(), disallowedColors, true);
        Dot& dot = DotTemplate().Create(color, SpawnPositionOf(cell), GridItemParent().Rotation(), GridItemParent());
        Receive(cell, dot);
        OnDotSpawned(dot);
    }

    if (const IGridItem* last = cell.LastDroppedItem()) {
        cell.Item()->SetFallSpeed(speedRatioOfDroppedToApplyToSpawned * last->FallSpeed());
    }
}

void Match3Runner::SpawnFromRule(GridCell& cell, SpawnerData& spawner, const ColorList& disallowedColors) {
    SpawnData* entry = ChooseEntry(spawner.spawnDatas, /*dropsPowerups=*/isApplyingFinishPowerups_);
    if (!entry) {
        return;
    }
    const Vector2Int place = cell.Coordinates();
    ItemData data{entry->itemType, entry->biDirection, RandomDirection(), entry->color};
    // Chosen here, with the disallowed colours, and for items of any type. TrySpawnItem picks
    // colours for dots alone and is given an empty list below.
    if (data.color < 0) {
        data.color = GetRandomColorForCell(place.x, place.y, CurrentLeniency(), disallowedColors, true);
    }
    IGridItem* item = TrySpawnItem(data, SpawnPositionOf(cell), GridItemParent().Rotation(), place.x, place.y,
                                   /*isGeneration=*/false, {}, /*gravityPrediction=*/true);
    // The entry keeps its count, since nothing was spawned from it.
    if (!item) {
        return;
    }

    Receive(cell, *item);
    if (data.type == ItemTypeEnum::Dot) {
        OnDotSpawned(static_cast<Dot&>(*item));
    }
    // ChooseEntry returns no entry with a count below 1, so this reaches zero but does not pass
    // it. The erasure makes the pointer invalid, which is why it comes last.
    if (--entry->count == 0) {
        std::erase_if(spawner.spawnDatas, [](const SpawnData& other) { return other.count == 0; });
    }
}

// The item data is taken by value, so a colour picked here is not written back to the level. Null
// is logged and handed to the caller, which must cope with it.
IGridItem* Match3Runner::TrySpawnItem(ItemData itemData, Vector3 position, Quaternion rotation, int x, int y,
                                      bool isGeneration, const ColorList& disallowedColors, bool gravityPrediction) {
    if (itemData.type == ItemTypeEnum::Dot && itemData.color <= 0) {
        itemData.color = isGeneration
                             ? GetRandomColorForCell_Generation(x, y, 0, disallowedColors)
                             : GetRandomColorForCell(x, y, CurrentLeniency(), disallowedColors, gravityPrediction);
    }
    IGridItem* item = GridContentProvider().TryCreateItem(itemData, position, rotation, GridItemParent());
    if (!item) {
        Log::Warning("Could not create item of type {}!", ToString(itemData.type));
    }
    return item;
}

Dot& Match3Runner::DotTemplate() const {
    Dot* dot = GridContentProvider().TryGetItemTemplate<Dot>();
    if (!dot) {
        Fail("The content provider {} has no plain piece", GridContentProvider().Name());
    }
    return *dot;
}

// One cell height above, so a new item enters by falling the length of a full cell.
Vector3 Match3Runner::SpawnPositionOf(const GridCell& cell) const {
    return cell.Position() + Grid().Up() * Grid().CellSize().y;
}

// For dots that come in during play. Those that CreateItem places while the board is built do not
// pass through here and leave the colour offset alone.
void Match3Runner::OnDotSpawned(Dot& dot) {
    LowerColorFactorValueOffset(colorFactorValueDecreaseOnSpawn);
    DotSpawned.Raise(dot);
}
