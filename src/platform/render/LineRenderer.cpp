/*
 * Brings the points into world space anew for each draw, in a buffer that is kept, and draws the
 * ribbon through them.
 */
#include "platform/render/LineRenderer.hpp"

void LineRenderer::Draw(DrawList& list) {
    worldPositions_.clear();
    for (const Vector3& position : positions) {
        worldPositions_.push_back(useWorldSpace ? position : Object().TransformPoint(position));
    }
    DrawRibbon(list, worldPositions_);
}
