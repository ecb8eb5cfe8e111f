/*
 * Carries an item between cells, from the pick-up in TouchStart through hovering in TouchContinue
 * to the drop or return in TouchEnd. The item stays in its source cell during the drag, and the
 * cell and the item are remembered separately to notice when they part. While the merge lesson
 * limits dragging, both the pick-up and the hovered cells are narrowed to the ones it names. A
 * second finger ends the drag and offers the touch to the handlers again.
 */
#include "merge/touch/MergeGridTouchHelper_DragCell.hpp"

#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridCell_Helper.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper.hpp"
#include "merge/touch/MergeGridTouchHelper_ClickCell.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <utility>

namespace {

using LimitedCell = Ref<MergeGridCell> MergeTutorialDragItemLimitClass::*;

/// While the merge lesson limits dragging, leaves only the cell that it names for this end of the drag.
void ApplyLessonLimit(std::vector<MergeGridCell*>& cells, LimitedCell allowed) {
    if (MergeTutorialMaster::IsDraggingLimited()) {
        const auto& limit = MergeTutorialMaster::instance->tutorialHelperData->dragItemLimitInfo;
        // At most the named cell remains, and the list becomes empty when that cell is not under
        // the finger.
        std::erase_if(cells, [&](const MergeGridCell* cell) { return limit.*allowed != cell; });
    }
}

}  // namespace

std::vector<MergeGridCell*> MergeGridTouchHelper_DragCell::PickUpCandidates(const MergeTouchHits& hits) const {
    std::vector<MergeGridCell*> cells = Touched<MergeGridCell>(hits);
    std::erase_if(cells, [](const MergeGridCell* cell) { return !cell->HasMovableItem(); });
    ApplyLessonLimit(cells, &MergeTutorialDragItemLimitClass::gridCell_pickUp);
    return cells;
}

bool MergeGridTouchHelper_DragCell::TouchAvailability(const MergeTouchHits& hits) {
    // One second finger rules out dragging for the rest of the touch, even after it is lifted.
    return !_GridTouchHelper->IsChangedToMultiTouch() && !PickUpCandidates(hits).empty();
}

void MergeGridTouchHelper_DragCell::TouchStart(const MergeTouchHits& hits) {
    const std::vector<MergeGridCell*> candidates = PickUpCandidates(hits);
    Log::Error(">>> TouchStart Drag Cell count {0}", candidates.size());
    _gridCellDragOver = nullptr;
    _gridCellStart = NearestToFinger(candidates);

    // A drag that began on a cloud finds the selection of an earlier touch here, which is not under the finger.
    MergeGridCell* clicked = touchHelperClickCell->TryConsumeGridCellClicked();
    // The cell that the click handler had chosen wins over the nearest one if it can be picked up.
    // Otherwise its item goes back to its place, as the selection has just been consumed.
    if (Lists::Contains(candidates, clicked)) {
        _gridCellStart = clicked;
    } else if (clicked) {
        clicked->SetItemState(ItemStateEnum::Returning);
    }
    if (!_gridCellStart) {
        Log::Error(">>> ERROR: you should not ever see this message");
        return;
    }
    draggedItem_ = _gridCellStart->GetGridItem();
    draggedItem_->ItemChangeState(ItemStateEnum::Dragging);
}

bool MergeGridTouchHelper_DragCell::IsCarrying() const {
    // An item that has been replaced in its cell counts as gone too, and so does any item after
    // TouchEnd, which clears the cell.
    return _gridCellStart && draggedItem_ && draggedItem_ == _gridCellStart->GetGridItem();
}

void MergeGridTouchHelper_DragCell::TouchContinue(const MergeTouchHits& hits) {
    if (_GridTouchHelper->IsChangedToMultiTouch()) {
        // The drag has to end before the repeat: CanDropItem refuses a multi-touch, so the item
        // returns. This handler then declines, which leaves the touch to another one.
        TouchEnd(hits);
        _GridTouchHelper->RepeatTouchStart(hits);
        return;
    }
    if (!IsCarrying()) {
        Hover(nullptr);
        return;
    }
    std::vector<MergeGridCell*> cells = Touched<MergeGridCell>(hits);
    ApplyLessonLimit(cells, &MergeTutorialDragItemLimitClass::gridCell_pickDown);
    // Between cells the last hovered one stays the target, so a drop in a gap still reaches it. If
    // there are cells but none is suitable, such as the item's own, the hover is cleared below.
    if (cells.empty()) {
        return;
    }
    const auto hovered = std::ranges::find_if(cells, [this](const MergeGridCell* cell) {
        return _gridCellStart != cell && !cell->GridCellHelper->IsGridCellDisable() && !cell->IsMerging();
    });
    Hover(hovered == cells.end() ? nullptr : *hovered);
}

void MergeGridTouchHelper_DragCell::Hover(MergeGridCell* cell) {
    // Without this, DragOff and DragOn would run again with each movement over the same cell.
    if (_gridCellDragOver == cell) {
        return;
    }
    if (const auto old = std::exchange(_gridCellDragOver, cell)) {
        old->DragOff();
    }
    if (cell) {
        // Needs a source cell, so a cell is passed in only while an item is being carried.
        cell->DragOn(*_gridCellStart);
    }
}

bool MergeGridTouchHelper_DragCell::CanDropItem() const {
    // IsCarrying has to come first, because it makes sure that draggedItem_ is there for the
    // permission check.
    return IsCarrying() && _gridCellDragOver && _gridCellDragOver != _gridCellStart &&
           permissionConditionChestDrag->CanExecuteSpecific(draggedItem_->GetItemInfo()) &&
           !_GridTouchHelper->IsChangedToMultiTouch();
}

void MergeGridTouchHelper_DragCell::TouchEnd(const MergeTouchHits&) {
    if (CanDropItem()) {
        // The hover is cleared without DragOff here; the target cell gets the source cell and
        // deals with the drop itself.
        std::exchange(_gridCellDragOver, nullptr)->GetDropperItem(*_gridCellStart);
    } else {
        Hover(nullptr);
        if (IsCarrying()) {
            draggedItem_->ItemChangeState(ItemStateEnum::Returning);
        }
    }
    // Ends the carrying, so a further TouchEnd for the same touch finds nothing to drop or return.
    _gridCellStart = nullptr;
}
