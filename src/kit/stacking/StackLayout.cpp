/*
 * Turns an item's number into a row, column and layer, and those into a world pose. The reference
 * mesh, if set, widens the cell step and lifts the first layer.
 */
#include "kit/stacking/StackLayout.hpp"

#include "platform/render/MeshRenderer.hpp"

#include <fmt/format.h>
#include <stdexcept>

namespace TamskAssets::Stacking {

Vector3 StackLayout_Grid3D::FixedScale() const {
    if (!scaleReference) {
        return cellsScale;
    }
    return cellsScale * (scaleReference->WorldBounds().Size() * scaleReference->Object().LocalScale());
}

Vector3 StackLayout_Grid3D::FixedCenter() const {
    if (!scaleReference) {
        return center;
    }
    // A mesh 2 high with a cellsScale.y of 1 is raised by 1, half its height.
    return center + Vector3(0, scaleReference->WorldBounds().Size().y / 2 * cellsScale.y, 0);
}

void StackLayout_Grid3D::IndexDecompose(int cellIndex, int& row, int& col, int& layer) const {
    if (rows < 1 || cols < 1) {
        throw std::invalid_argument(
            fmt::format("a stack of {} rows by {} columns has no place for anything", rows, cols));
    }
    // Columns fill first, then rows, then layers: with 2 rows and 3 columns, index 10 is 4 within
    // its layer, so row 1, column 1, layer 1.
    const int perLayer = rows * cols;
    const int inLayer = cellIndex % perLayer;
    row = inLayer / cols;
    col = inLayer % cols;
    layer = cellIndex / perLayer;
}

StackPose StackLayout_Grid3D::IndexToWorldPosition(int cellIndex) const {
    int row = 0;
    int col = 0;
    int layer = 0;
    IndexDecompose(cellIndex, row, col, layer);
    const Vector3 cell = cellsSpace + FixedScale();
    // Halves of whole counts: an odd count puts its middle cell on the centre.
    const float middleCol = static_cast<float>(cols) / 2 - 0.5f;
    // Two rows give 0.5 and stand half a cell to either side; three give 1 and offsets of -1, 0
    // and 1.
    const float middleRow = static_cast<float>(rows) / 2 - 0.5f;
    const Vector3 offset{(static_cast<float>(col) - middleCol) * cell.x, static_cast<float>(layer) * cell.y,
                         (static_cast<float>(row) - middleRow) * cell.z};
    // The offset is turned before the centre is added, so the pile turns about that centre.
    return {Object().TransformPoint(rotation * offset + FixedCenter()), Object().Rotation() * rotation, cellsScale};
}

}  // namespace TamskAssets::Stacking
