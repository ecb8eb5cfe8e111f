/*
 * Sorts the board's cells that are in the camera's view into those with a movable item and those
 * free to take one. FindVisibleGridCells fills both lists in one pass, and the getters hand out
 * the stored result unless a new search is asked for. GetMergeableGridCells works on whatever list
 * it is given and keeps no state.
 */
#include "merge/hints/ViewScreenGridCellsHandler.hpp"

#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/render/Camera.hpp"

namespace {

constexpr std::size_t kGroupSize = 3;

}  // namespace

Camera* ViewScreenGridCellsHandler::ViewCamera() const {
    return canvasCamera ? canvasCamera.Get() : Camera::Main();
}

bool ViewScreenGridCellsHandler::IsInsideScreenView(const SceneObject& target, const Camera& camera) {
    const Vector3 point = camera.WorldToViewportPoint(target.Position());
    // The depth test is needed because a point behind the camera can also project into the 0 to 1
    // range. Only the target's own position counts, so a cell partly over the edge may still pass.
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void ViewScreenGridCellsHandler::FindVisibleGridCells() {
    _visibleGridsWithItem.clear();
    _visibleGridsEmpty.clear();
    const Camera& camera = *ViewCamera();
    for (const auto& cell : MergeGridMaster::instance->GetGridCells()) {
        if (!IsInsideScreenView(cell->Object(), camera)) {
            continue;
        }
        if (cell->HasMovableItem()) {
            _visibleGridsWithItem.push_back(cell);
        } else if (cell->IsEmptyAndAvailable()) {
            _visibleGridsEmpty.push_back(cell);
        }
    }
}

MergeCellList ViewScreenGridCellsHandler::GetVisibleGridsWithItem(bool isNewSearch) {
    if (isNewSearch) {
        FindVisibleGridCells();
    }
    return _visibleGridsWithItem;
}

MergeCellList ViewScreenGridCellsHandler::GetVisibleGridsEmpty(bool isNewSearch) {
    if (isNewSearch) {
        FindVisibleGridCells();
    }
    return _visibleGridsEmpty;
}

MergeCellList ViewScreenGridCellsHandler::GetMergeableGridCells(const MergeCellList& cells) {
    for (const auto& first : cells) {
        if (first->_MergItemHolder->IsItemMax(first->ItemInfo())) {
            continue;
        }
        MergeCellList group = cells;
        // For items A, B, B, A, B the first A finds only two of its kind and is passed over; the B
        // after it finds three, and those are returned in board order.
        std::erase_if(group, [&](const auto& cell) { return cell->ItemInfo() != first->ItemInfo(); });
        if (group.size() >= kGroupSize) {
            group.resize(kGroupSize);
            return group;
        }
    }
    return {};
}
