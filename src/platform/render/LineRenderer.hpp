#pragma once

#include "platform/render/RibbonRenderer.hpp"

/// A band through the points that it is given.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;  ///< Otherwise the positions are local to its object.

    void Draw(DrawList& list) override;

private:
    std::vector<Vector3> worldPositions_;
};
