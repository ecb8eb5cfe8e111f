/*
 * Handles taps and presses on cells and carries the selection from one touch to the next.
 * TouchStart moves the selected cell to _gridCellOld and puts the newly touched one in
 * _gridCellStart; TouchEnd then decides which of them stays selected, or moves the old item into
 * an empty cell. A touch that becomes a drag is cleaned up and offered to the handlers again.
 * MergeGridSettingManager is told of each stage, so that its press menu can follow.
 */
#include "merge/touch/MergeGridTouchHelper_ClickCell.hpp"

#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/board/MergeTouchPressEnum.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Image.hpp"

#include <utility>
#include <vector>

namespace {

void TellPressMenu(MergeTouchPressEnum state, MergeGridCell* cell = nullptr) {
    MergeGridSettingManager::instance->ChangeState(state, cell);
}

}  // namespace

bool MergeGridTouchHelper_ClickCell::TouchAvailability(const MergeTouchHits& hits) {
    RefreshFocus();
    return _GridTouchHelper->IsClick() && !Touched<MergeGridCell>(hits).empty();
}

void MergeGridTouchHelper_ClickCell::ClosePopUps() {
    RefreshFocus();
    TellPressMenu(MergeTouchPressEnum::None);
}

void MergeGridTouchHelper_ClickCell::RefreshFocus() {
    // The event is emptied before it is raised, so each listener runs once, and one that is added
    // meanwhile waits for the next refresh.
    std::exchange(_onRefreshFocusEvent, {}).Raise();
}

void MergeGridTouchHelper_ClickCell::TouchStart(const MergeTouchHits& hits) {
    _startTouchResults = hits;
    Log::Error(">>> Touch click saved MergeGridTouchHelper_ClickCell");
    TellPressMenu(MergeTouchPressEnum::None);
    // A cell that has lost its item since the last touch no longer counts as selected.
    _gridCellOld = _gridCellStart && _gridCellStart->HasItem() ? _gridCellStart : nullptr;

    std::vector<MergeGridCell*> cells = Touched<MergeGridCell>(hits);
    // If only merging cells were touched, _gridCellStart ends up null, and TouchEnd brings the old
    // selection back.
    std::erase_if(cells, [](const MergeGridCell* cell) { return cell->IsMerging(); });
    _gridCellStart = NearestToFinger(cells);
    if (_gridCellStart) {
        Log::Info("Touch over: {} {}", _gridCellStart->ClickImage().Object().Name(), _gridCellStart->Object().Name());
    }
}

void MergeGridTouchHelper_ClickCell::TouchContinue(const MergeTouchHits&) {
    MergeGridTouchHelper& touch = *_GridTouchHelper;
    Log::Info(">>> TouchContinue ClickCell condition isClick: {0} isPress: {1}", touch.IsClick(), touch.IsPress());
    if (touch.IsDrag()) {
        ClearTouch();
        // The hits from the start of the touch are used, since the finger may have left the item
        // by now. This handler declines because the touch is no longer a click; if no other is
        // willing it keeps the touch, and tries again at the next movement.
        touch.RepeatTouchStart(_startTouchResults);
    } else if (touch.IsPress() && _gridCellStart) {
        _gridCellStart->SetItemState(ItemStateEnum::Pressed);
        if (_gridCellStart->HasMovableItem()) {
            TellPressMenu(MergeTouchPressEnum::start, _gridCellStart.Get());
        }
    }
}

// A pressed item is drawn above everything else on the map.
void MergeGridTouchHelper_ClickCell::ReleasePressedItem() {
    const MergeGridItem* item = _gridCellStart ? _gridCellStart->GetGridItem() : nullptr;
    // Other states are left alone, so an item that has moved on from the press is not forced back
    // to idle.
    if (item && item->GetItemState() == ItemStateEnum::Pressed) {
        _gridCellStart->SetItemState(ItemStateEnum::Idle);
    }
}

// _gridCellStart is kept on purpose: the drag handler fetches it through
// TryConsumeGridCellClicked.
void MergeGridTouchHelper_ClickCell::ClearTouch() {
    ReleasePressedItem();
    if (const auto old = std::exchange(_gridCellOld, nullptr)) {
        old->SetItemState(ItemStateEnum::Returning);
    }
    TellPressMenu(MergeTouchPressEnum::fail);
}

void MergeGridTouchHelper_ClickCell::TouchEnd(const MergeTouchHits&) {
    Log::Info(">>> TouchEnd ClickCell {}", tagString());
    if (!_gridCellStart) {
        KeepOldSelection();
    } else if (_GridTouchHelper->IsClick()) {
        HandleClickEnd();
    } else if (_GridTouchHelper->IsPress()) {
        HandlePressEnd();
    }
}

void MergeGridTouchHelper_ClickCell::HandleClickEnd() {
    if (_gridCellStart->HasMovableItem()) {
        SelectItem();
    } else if (_gridCellStart->HasItem()) {
        ShowLockInfo();
        // An item that can't be moved is never selected by a tap, so the earlier selection stands.
        KeepOldSelection();
    } else if (_gridCellOld) {
        MoveSelectedItemHere();
    }
}

void MergeGridTouchHelper_ClickCell::HandlePressEnd() {
    TellPressMenu(MergeTouchPressEnum::finish);
    // Once the setting is completed, the press counts as a tap on the item. Otherwise the item is
    // let go and the old selection returns.
    if (_gridCellStart->HasItem() && MergeGridSettingManager::instance->IsSettingCompleted()) {
        HandleClickEnd();
    } else if (!_gridCellStart->HasItem() && _gridCellOld) {
        MoveSelectedItemHere();
    } else {
        ReleasePressedItem();
        KeepOldSelection();
    }
}

void MergeGridTouchHelper_ClickCell::SelectItem() {
    // Tapping the selected cell again must not send its own item back, so the two cells are
    // compared first.
    if (_gridCellOld && _gridCellOld != _gridCellStart) {
        _gridCellOld->SetItemState(ItemStateEnum::Returning);
    }
    _gridCellStart->SetItemState(ItemStateEnum::Clicked);
}

void MergeGridTouchHelper_ClickCell::ShowLockInfo() {
    _gridCellStart->OnClickEvent.Raise();
    _onRefreshFocusEvent.AddAll(_gridCellStart->OnRemoveFocusEvent);
}

void MergeGridTouchHelper_ClickCell::MoveSelectedItemHere() {
    // TouchStart checked just that the old cell has an item, not that it can be moved. The
    // selection ends in either case.
    if (_gridCellOld->HasMovableItem()) {
        _gridCellStart->ExchangeItems(*_gridCellOld);
    }
    _gridCellStart = nullptr;
}

void MergeGridTouchHelper_ClickCell::KeepOldSelection() {
    _gridCellStart = std::exchange(_gridCellOld, nullptr);
}

MergeGridCell* MergeGridTouchHelper_ClickCell::TryConsumeGridCellClicked() {
    // Both cells are cleared even when null is returned, so the caller takes over the whole
    // selection.
    const auto cell = std::exchange(_gridCellStart, nullptr);
    _gridCellOld = nullptr;
    return cell && cell->HasMovableItem() ? cell.Get() : nullptr;
}
