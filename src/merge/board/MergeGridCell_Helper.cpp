/*
 * Finds the connected like items around a cell, previews their merge and carries it out.
 * CheckSimilarityItem has to come first: it fills GridCellsSimilarItem, and SetMergePreviewActive
 * and HandleMerge work on that list without searching again. HandleMerge takes the list over and
 * starts the Merge routine, which flies the items here, waits, empties their cells and hands the
 * items to PlaceResults. The geometry methods find neighbours by position and measure how near a
 * touch is.
 */
#include "merge/board/MergeGridCell_Helper.hpp"

#include "merge/areas/MergeGridCell_Lock.hpp"
#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/items/MergeGridItem_Movement.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// IsDragFinishMergable rests on this number too: two cells in the list and the dragged item's cell
// make three. Change them together.
constexpr int kItemsPerMerge = 3;
/// How far from a point a cell may stand and still be at it, as a fraction of the distance between cells.
constexpr float kPositionTolerance = 0.2f;

}  // namespace

bool MergeGridCell_Helper::IsGridCellDisable() const {
    return !Object().IsActiveSelf() || (_gridCellLock && _gridCellLock->IsLockItem());
}

void MergeGridCell_Helper::CheckSimilarityItem(MergeGridCell& start) {
    Log::Info("CheckSimilarityItem");
    GridCellsSimilarItem = FindGridCellsSimilarItem(start);
}

// Compares with this cell's item, not with the neighbour that led here, so the whole group matches
// one item. When isDragItemMaxCrystal holds, whatever IsMaxCrystal accepts may join as well, even
// if it differs from this cell's item.
bool MergeGridCell_Helper::JoinsGroup(const MergeGridCell& cell) const {
    if (!cell.HasMovableItem()) {
        return false;
    }
    return MergeItemHolderScriptable::IsItemsSameForMerge(cell.ItemInfo(), _GridCell->ItemInfo()) ||
           (_GridCell->isDragItemMaxCrystal() && _GridCell->_MergItemHolder->IsMaxCrystal(cell.ItemInfo()));
}

// Searches breadth first from this cell's neighbours. This cell is not queued at the start; it
// comes in through the side cells of a neighbour that joined. Putting `start` in `seen` keeps it
// out, so HandleMerge can add it without a duplicate.
MergeCellList MergeGridCell_Helper::FindGridCellsSimilarItem(MergeGridCell& start) const {
    MergeCellList group;
    MergeCellList seen{start};
    MergeCellList queue = _GridCell->SideGridCells;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        // Copied rather than referenced, because the insert below may reallocate the queue.
        const Ref<MergeGridCell> cell = queue[head];
        if (Lists::AddUnique(seen, cell) && JoinsGroup(*cell)) {
            group.push_back(cell);
            queue.insert(queue.end(), cell->SideGridCells.begin(), cell->SideGridCells.end());
            Log::Info("find similar {0}", group.size());
        }
    }
    return group;
}

// Switching off must reach the same cells that were switched on, so the list is cleared only after
// the loop. Once HandleMerge has taken the list, switching off touches nothing.
void MergeGridCell_Helper::SetMergePreviewActive(bool isOn) {
    for (const auto& cell : GridCellsSimilarItem) {
        if (isOn) {
            cell->GetGridItem()->AddMergeData(Object().Position());
        }
        cell->SetItemState(isOn ? ItemStateEnum::MergePreview : ItemStateEnum::Returning);
    }
    if (!isOn) {
        GridCellsSimilarItem.clear();
    }
}

void MergeGridCell_Helper::HandleMerge(MergeGridCell& start) {
    Log::Info("Handle Merge count: {0}", GridCellsSimilarItem.size());
    MergeCellList cells = std::exchange(GridCellsSimilarItem, {});
    // Last in line, so `start` is the first to be left over: with three cells in the list, its
    // item is the fourth and stays unmerged.
    cells.emplace_back(start);
    StartRoutine(Merge(std::move(cells)));
}

Routine MergeGridCell_Helper::Merge(MergeCellList cells) {
    // The cells keep their items, and so their saves, until the results exist: quitting meanwhile loses nothing.
    for (const auto& cell : cells) {
        cell->SetMerging(true);
        cell->GetGridItem()->OnMoveToPosEvent.Raise(Object().Position(), {});
    }
    const MergeGridItem& defaultItem = _GridCell->_MergItemHolder->GridItemDefault();
    co_await Seconds(defaultItem.Object().Get<MergeGridItem_Movement>().FlyDuration());

    std::vector<MergeGridItem*> items;
    for (const auto& cell : cells) {
        cell->SetMerging(false);
        // Checked again because an item may have gone during the wait.
        if (cell->HasItem()) {
            items.push_back(cell->GetGridItem());
            cell->PutNewItem(nullptr);
        }
    }
    PlaceResults(items);
}

// Each full three becomes one upgrade of its first item, and the rest are put back: seven items
// give two results and one leftover. Results are placed before leftovers and so get the first
// choice of the cells near this one.
void MergeGridCell_Helper::PlaceResults(std::span<MergeGridItem* const> items) {
    // There is always room, for every one of these items has just left a cell.
    const MergeGridMaster& board = *MergeGridMaster::instance;
    for (; items.size() >= kItemsPerMerge; items = items.subspan(kItemsPerMerge)) {
        const MergeItemInfoClass upgrade = _GridCell->_MergItemHolder->GetUpgradeInfo(items.front()->GetItemInfo());
        MergeGridItem& result = _GridCell->CreateItemByInfo(upgrade);
        eventHolder->OnMergeHappenEvent.Raise(Object().Position(), upgrade);
        for (MergeGridItem* item : items.first(kItemsPerMerge)) {
            item->DestroyItem();
        }
        board.FindNearestEmptyCellToDropItem(*_GridCell)->PutNewItemWithMerge(result);
    }
    for (MergeGridItem* leftover : items) {
        board.FindNearestEmptyCellToDropItem(*_GridCell)->PutNewItem(leftover);
    }
}

MergeCellList MergeGridCell_Helper::FindSideGrids() const {
    const Vector3 row = _GridCell->_MergItemHolder->RowVector();
    const Vector3 column = _GridCell->_MergItemHolder->ColumnVector();
    MergeCellList sides;
    for (const Vector3& step : {row, -row, column, -column}) {
        if (MergeGridCell* cell = FindCellInPos(Object().Position() + step)) {
            sides.emplace_back(cell);
        }
    }
    Log::Info("FindSideGrids total:{0}", sides.size());
    return sides;
}

// The nearest cell alone is not enough: a step over the edge of the board would still find one,
// perhaps this cell itself. With cells 2 units apart in a row, the match must be closer than 0.4.
MergeGridCell* MergeGridCell_Helper::FindCellInPos(Vector3 point) const {
    MergeGridCell* nearest = MergeGridMaster::instance->FindNearestCellToWorldPos(point);
    const float tolerance = kPositionTolerance * glm::length(_GridCell->_MergItemHolder->RowVector());
    const bool isNear = nearest && glm::distance(nearest->Object().Position(), point) < tolerance;
    Log::Info("FindCell in Pos isNear:{0}", isNear);
    return isNear ? nearest : nullptr;
}

float MergeGridCell_Helper::GetNearestAreaPointDistance(Vector3 point) const {
    // With no area points the distance stays infinite, so such a cell loses to one that has a
    // point.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vector3& offset : areaPoints) {
        nearest = std::min(nearest, glm::distance(Object().Position() + offset, point));
    }
    if (_GridCell->HasItem()) {
        Log::Info("GridCell nearest {0} {1}", ToString(_GridCell->ItemInfo().type), nearest);
    }
    return nearest;
}

float MergeGridCell_Helper::GetSmallesAreaPointToTouchDistance() const {
    return GetNearestAreaPointDistance(MergeDragPosHelper::TouchWorldPos(Object()));
}
