#pragma once

#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper_base.hpp"

class MergeGridCell;

/// Taps and presses on cells. It remembers the selected cell between touches, so that a tap on an empty cell moves the
/// selected item there.
class MergeGridTouchHelper_ClickCell : public MergeGridTouchHelper_CellBase {
public:
    bool TouchAvailability(const MergeTouchHits& hits) override;
    void TouchStart(const MergeTouchHits& hits) override;
    void TouchContinue(const MergeTouchHits& hits) override;
    void TouchEnd(const MergeTouchHits& hits) override;

    /// Ends the selection, and gives the cell that was touched last if its item can be moved.
    MergeGridCell* TryConsumeGridCellClicked();
    /// Closes what the last touch left open over a cell. The next one does so even when another handler takes it.
    void ClosePopUps();

private:
    void RefreshFocus();
    void ReleasePressedItem();
    void ClearTouch();
    void HandleClickEnd();
    void HandlePressEnd();
    void SelectItem();
    void ShowLockInfo();
    void MoveSelectedItemHere();
    void KeepOldSelection();

    /// The cell being touched, and afterwards the selected one.
    Ref<MergeGridCell> _gridCellStart;
    /// The cell that was selected before this touch.
    Ref<MergeGridCell> _gridCellOld;
    Event<> _onRefreshFocusEvent;
    MergeTouchHits _startTouchResults;
};
