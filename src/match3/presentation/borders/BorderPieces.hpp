#pragma once

#include "platform/scene/SceneObject.hpp"

/// The pieces that both kinds of outline have. A side piece is named after its side and then the end that it lies at.
struct BorderPieces {
    Ref<SceneObject> topRightBorder;
    Ref<SceneObject> topLeftBorder;
    Ref<SceneObject> rightTopBorder;
    Ref<SceneObject> rightBottomBorder;
    Ref<SceneObject> bottomRightBorder;
    Ref<SceneObject> bottomLeftBorder;
    Ref<SceneObject> leftTopBorder;
    Ref<SceneObject> leftBottomBorder;

    Ref<SceneObject> topRightConvexCornerBorder;
    Ref<SceneObject> bottomRightConvexCornerBorder;
    Ref<SceneObject> bottomLeftConvexCornerBorder;
    Ref<SceneObject> topLeftConvexCornerBorder;

    Ref<SceneObject> topRightConcaveCornerBorder;
    Ref<SceneObject> bottomRightConcaveCornerBorder;
    Ref<SceneObject> bottomLeftConcaveCornerBorder;
    Ref<SceneObject> topLeftConcaveCornerBorder;

    /// The four pieces at one corner of the cell.
    struct Corner {
        /// Along the top or bottom side.
        Ref<SceneObject>& horizontal;
        /// Along the left or right side.
        Ref<SceneObject>& vertical;
        Ref<SceneObject>& convex;
        Ref<SceneObject>& concave;
    };

    Corner TopRight() {
        return {topRightBorder, rightTopBorder, topRightConvexCornerBorder, topRightConcaveCornerBorder};
    }
    Corner TopLeft() { return {topLeftBorder, leftTopBorder, topLeftConvexCornerBorder, topLeftConcaveCornerBorder}; }

    Corner BottomRight() {
        return {bottomRightBorder, rightBottomBorder, bottomRightConvexCornerBorder, bottomRightConcaveCornerBorder};
    }

    Corner BottomLeft() {
        return {bottomLeftBorder, leftBottomBorder, bottomLeftConvexCornerBorder, bottomLeftConcaveCornerBorder};
    }
};
