#pragma once

#include "merge/board/MergeGridMaster.hpp"
#include "platform/scene/Component.hpp"

class Camera;

/// Finds the cells that are on the screen, for a hint must not point at what the player cannot see.
class ViewScreenGridCellsHandler : public Component {
public:
    /// None is the main camera.
    Ref<Camera> canvasCamera;

    Camera* ViewCamera() const;
    void FindVisibleGridCells();
    MergeCellList GetVisibleGridsWithItem(bool isNewSearch = false);
    MergeCellList GetVisibleGridsEmpty(bool isNewSearch = false);
    static bool IsInsideScreenView(const SceneObject& target, const Camera& camera);
    /// The first three of the first kind of item that could be merged; empty when there is none.
    static MergeCellList GetMergeableGridCells(const MergeCellList& cells);

private:
    MergeCellList _visibleGridsWithItem;
    MergeCellList _visibleGridsEmpty;
};
