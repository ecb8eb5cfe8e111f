/*
 * Holds the sorting orders as plain data and computes those that depend on height. Cells and
 * bubbles share one vertical range but have layer ranges of their own.
 */
#pragma once

#include "platform/core/Math.hpp"
#include "platform/scene/Assets.hpp"

enum class MergeLayerEnum { None, MainUI };

/// The sorting orders of the home scene. On the map, what stands lower draws over what stands higher.
class MergeLayerHolderScriptable : public Asset {
public:
    Vector2 gridCellLayerRange{0, 100};
    // Heights outside are clamped to the nearer end. The two ends must differ, since equal ones
    // would divide zero by zero.
    Vector2 verticalPosRange{-2000, 2000};
    int addToLayerItemIconIdle = 0;
    int layerCloud = 0;
    int layerCloudLock = 0;
    int layerLockStar = 0;
    int layerItemIconGoBack = 0;
    // With the defaults, bubbles draw over the cells, whose orders end at 100.
    Vector2 bubbleLayerRange{200, 300};
    int layerItemIconMergable = 0;
    int layerItemIconGrab = 0;
    int layerHUD = 0;
    int layerShowOverHUD = 0;
    int layerMainUI = 0;
    int layerRewardDrop = 0;
    int layerRewardPreviewDisplayer = 0;
    int layerRewardingBase = 0;
    int layerHUDOverlay = 0;
    int layerRewarding1 = 0;
    int layerRewarding2 = 0;
    int layerRewarding3 = 0;
    int layerRateUs = 0;
    int layerStory = 0;
    int layerStorySelection = 0;
    int layerTestMerge = 0;
    int layerUpdateMenu = 0;
    int cameraFactorGameToMerge = 1;

    int GetGridCellLayer(float y) const { return CalculateCellLayer(y, verticalPosRange, gridCellLayerRange); }
    // Follows the cell: at y = 0 the default ranges give the cell 50, and an offset of 5 would
    // give its item 55.
    int GetGridItemLayer(float y) const { return GetGridCellLayer(y) + addToLayerItemIconIdle; }
    int GetBubbleLayer(float y) const { return CalculateCellLayer(y, verticalPosRange, bubbleLayerRange); }
    int GetLayerInt(MergeLayerEnum layer) const;
    /// Both ranges are (least, greatest).
    static int CalculateCellLayer(float y, Vector2 posRange, Vector2 layerRange);
};
