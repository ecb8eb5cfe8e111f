#pragma once

#include "match3/presentation/borders/BorderPieces.hpp"
#include "platform/scene/Component.hpp"

namespace Match3 {
class GridCell;
}

/// Shows its cell's share of the board's outline, which runs just outside the cells. It is worked out once, when the
/// grid has made them all.
class GridCellBorderManager : public Component, public BorderPieces {
public:
    Ref<SceneObject> topCenterBorder;
    Ref<SceneObject> rightCenterBorder;
    Ref<SceneObject> bottomCenterBorder;
    Ref<SceneObject> leftCenterBorder;

    void HandleCreated() override;

private:
    void CellsCreatedEventHandler() { SetBorders(); }
    void SetBorders();

    Ref<Match3::GridCell> gridCell;
};
