#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

class MeshRenderer;

namespace TamskAssets::Stacking {

/// Where the item at one place of a stack stands, and how it is turned and scaled.
struct StackPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

/// Says where each of a pile of items goes, counted from 0, so that carried or stored items stack neatly.
class StackLayout : public Component {
public:
    /// For what uses the layout to raise when its items should be placed again.
    Event<> UpdateEvent;

    virtual StackPose IndexToWorldPosition(int cellIndex) const = 0;
};

/// Fills a layer of rows by columns on the floor, centred on the layout, then the next layer above it. The cells can
/// take their size from a reference mesh, so that items of any size stack without gaps.
class StackLayout_Grid3D : public StackLayout {
public:
    int rows = 1;
    int cols = 1;
    /// In the layout's own space.
    Vector3 center;
    Quaternion rotation;
    /// The gap between cells, on each axis.
    Vector3 cellsSpace;
    Vector3 cellsScale{1, 1, 1};
    /// Optional.
    Ref<MeshRenderer> scaleReference;

    /// The size of a cell, without its gap.
    Vector3 FixedScale() const;
    /// Where the first layer stands: on the centre, not through it, when the cells follow a reference.
    Vector3 FixedCenter() const;

    /// Fails for a grid with no cells in a layer.
    void IndexDecompose(int cellIndex, int& row, int& col, int& layer) const;
    StackPose IndexToWorldPosition(int cellIndex) const override;
};

}  // namespace TamskAssets::Stacking
