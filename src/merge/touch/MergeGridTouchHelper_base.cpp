#include "merge/touch/MergeGridTouchHelper_base.hpp"

#include "merge/board/MergeGridCell.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <algorithm>

bool MergeGridTouchHelper_base::CompareResultTag(const UiHit& hit) const {
    // Hits are kept for the length of a touch, which the object may not outlive.
    if (!hit.object) {
        return false;
    }
    Log::Info("tags {} {}", hit.object->Tag(), tagString());
    return hit.object->Tag() == tagString();
}

MergeGridCell* MergeGridTouchHelper_CellBase::NearestToFinger(const std::vector<MergeGridCell*>& cells) {
    return cells.empty() ? nullptr : std::ranges::min(cells, {}, &MergeGridCell::GetNearestAreaPointDis);
}
