/*
 * Maps a slot index to a position by grid arithmetic, by marker objects or by delegating to other
 * formations. Indices start at 0 and must not be negative. A formation without slots fails rather
 * than dividing by zero or reading an empty list.
 */
#include "framework/placement/Formation.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"

namespace DrelkAssets::Utilities {

void Formation_Grid::HandleCreated() {
    Init();
    initialized = true;
}

void Formation_Grid::SetGridSize(Vector2Int size) {
    gridSize = size;
    initialized = false;
}

void Formation_Grid::Init() {
    countInLayer = gridSize.x * gridSize.y;
    // Four columns have their centre at 1.5, so they lie from -1.5 to 1.5 cells.
    centerCoordinates = Vector2(gridSize - 1) / 2.0f;
}

Vector3 Formation_Grid::GetLocalPosition(int index) {
    if (!initialized) {
        Init();
    }
    if (countInLayer == 0 || gridSize.x == 0) {
        Fail("{} has no slots", Describe());
    }
    const int slot = index % countInLayer;
    const int layer = index / countInLayer;
    const int row = slot / gridSize.x;
    const int firstColumn = centerX ? Math::FloorToInt(centerCoordinates.x) : 0;
    // With four columns the first is 1, and a row fills in the order 1, 2, 3, 0.
    const int column = (firstColumn + slot) % gridSize.x;
    return (Vector3(column, layer, row) - Vector3(centerCoordinates.x, 0, centerCoordinates.y)) * cellSize;
}

Vector3 Formation_Transform::GetLocalPosition(int index) {
    if (positions.empty()) {
        Fail("{} has no slots", Describe());
    }
    return Object().InverseTransformPoint(positions.at(index % Lists::Count(positions))->Position());
}

Vector3 Formation_Combination::GetLocalPosition(int index) {
    for (const FormationInfo& info : formationInfos) {
        if (index < info.count || &info == &formationInfos.back()) {
            // Goes through world space, as the inner formation may sit on another object.
            return Object().InverseTransformPoint(info.formation->GetWorldPosition(index));
        }
        // With counts 3 and 5, index 4 becomes slot 1 of the second formation.
        index -= info.count;
    }
    Fail("{} has no slots", Describe());
}

}  // namespace DrelkAssets::Utilities
