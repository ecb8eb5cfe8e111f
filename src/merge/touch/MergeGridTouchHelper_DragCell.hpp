#pragma once

#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper_base.hpp"

#include <vector>

class MergeGridCell;
class MergeGridItem;
class MergeGridTouchHelper_ClickCell;
class PermissionConditionScriptable_ChestDrag;

/// Carries an item from its cell to another, and lets the cell under the finger show what a drop would do.
class MergeGridTouchHelper_DragCell : public MergeGridTouchHelper_CellBase {
public:
    Ref<PermissionConditionScriptable_ChestDrag> permissionConditionChestDrag;
    Ref<MergeGridTouchHelper_ClickCell> touchHelperClickCell;

    bool TouchAvailability(const MergeTouchHits& hits) override;
    void TouchStart(const MergeTouchHits& hits) override;
    void TouchContinue(const MergeTouchHits& hits) override;
    void TouchEnd(const MergeTouchHits& hits) override;

private:
    std::vector<MergeGridCell*> PickUpCandidates(const MergeTouchHits& hits) const;
    /// False once the item has gone in mid-drag, as a powerup box does.
    bool IsCarrying() const;
    bool CanDropItem() const;
    void Hover(MergeGridCell* cell);

    Ref<MergeGridCell> _gridCellStart;
    Ref<MergeGridCell> _gridCellDragOver;
    Ref<MergeGridItem> draggedItem_;
};
