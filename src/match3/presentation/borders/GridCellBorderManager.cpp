#include "match3/presentation/borders/GridCellBorderManager.hpp"

#include "match3/engine/grid/Grid.hpp"
#include "match3/presentation/borders/Neighbourhood.hpp"

namespace {

/// `stacked` is the neighbour above or below the corner, `beside` the one to its left or right.
void SetCorner(const BorderPieces::Corner& corner, bool stacked, bool diagonal, bool beside) {
    corner.convex->SetActive(!stacked && !diagonal && !beside);
    // Of the two cells that meet at an inner corner, the one with the open top or bottom draws it.
    corner.concave->SetActive(!stacked && diagonal);
    corner.horizontal->SetActive(!stacked && !diagonal && beside);
    corner.vertical->SetActive(!beside && !diagonal && stacked);
}

}  // namespace

void GridCellBorderManager::HandleCreated() {
    gridCell = Object().FindInParents<Match3::GridCell>();
    gridCell->CellsCreated.Add(*this, &GridCellBorderManager::CellsCreatedEventHandler);
}

void GridCellBorderManager::SetBorders() {
    const Grid& grid = gridCell->Grid();
    const auto has =
        Neighbourhood::Around(gridCell->Coordinates(), [&](int x, int y) { return grid.Item(x, y) != nullptr; });

    topCenterBorder->SetActive(!has.top);
    rightCenterBorder->SetActive(!has.right);
    bottomCenterBorder->SetActive(!has.bottom);
    leftCenterBorder->SetActive(!has.left);
    SetCorner(TopRight(), has.top, has.topRight, has.right);
    SetCorner(BottomRight(), has.bottom, has.bottomRight, has.right);
    SetCorner(BottomLeft(), has.bottom, has.bottomLeft, has.left);
    SetCorner(TopLeft(), has.top, has.topLeft, has.left);
}
