/*
 * Passes checking and presetting on to the board, the item catalogue and the areas, and walks a
 * lattice from the first cell towards a given position. The walk reads its two directions from the
 * catalogue each time it steps, so it holds no state of its own.
 */
#include "merge/tools/MergeMonitor.hpp"

#include "merge/areas/MergeAreaMaster.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/core/Log.hpp"

void MergeMonitor::ValidateData() {
    GridMaster->ValidateData();
    itemHolder->ValidateData();
    _mergeAreaMaster->ValidateData();
    Log::Info("Validate Done");
}

void MergeMonitor::PresetData() {
    GridMaster->PresetData();
    for (const Ref<MergeGridCell>& cell : GridMaster->GetGridCells()) {
        cell->PresetData();
    }
    _mergeAreaMaster->PresetData();
    Log::Info("Preset Done");
}

Vector3 MergeMonitorPlacement::RowVector() const {
    return ItemHolderScriptable->RowVector();
}

Vector3 MergeMonitorPlacement::ColumnVector() const {
    return ItemHolderScriptable->ColumnVector();
}

Vector3 MergeMonitorPlacement::GetNearestGridPos(Vector3 target) const {
    Vector3 point = centerPos();
    while (true) {
        const float distance = glm::distance(point, target);
        Log::Info("currentDistance {0}", distance);
        const auto tryStep = [&](Vector3 step, const char* name) {
            // Both tries compare with the distance at the start of the pass, so a pass that moves
            // ends closer than it began and the loop comes to an end. With unit directions and a
            // target 2.2 rows away, the passes go (0,0), (1,1), (2,0), and the next finds no
            // closer step.
            const bool isCloser = glm::distance(point + step, target) < distance;
            if (isCloser) {
                point += step;
                Log::Info("{}", name);
            }
            return isCloser;
        };
        const bool tookRowStep = tryStep(RowVector(), "row positive") || tryStep(-RowVector(), "row negetive");
        const bool tookColumnStep =
            tryStep(ColumnVector(), "column positive") || tryStep(-ColumnVector(), "column negetive");
        if (!tookRowStep && !tookColumnStep) {
            return point;
        }
    }
}
