#pragma once

#include "match3/presentation/borders/BorderPieces.hpp"
#include "match3/presentation/borders/ContextualManager.hpp"

/// Draws a region's rim. Each quarter of the cell shows exactly one of its five pieces.
class ContextualBorderManager : public ContextualManager, public BorderPieces {
public:
    Ref<SceneObject> topRightFill;
    Ref<SceneObject> bottomRightFill;
    Ref<SceneObject> bottomLeftFill;
    Ref<SceneObject> topLeftFill;

private:
    void Refresh() final { SetBorders(); }
    void SetBorders();
};
