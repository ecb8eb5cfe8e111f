/*
 * Turns a named layer or a height into a sorting order.
 */
#include "merge/world/MergeLayerHolderScriptable.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"

int MergeLayerHolderScriptable::GetLayerInt(MergeLayerEnum layer) const {
    // Any other value is logged, yet still gets the main UI's order.
    if (layer != MergeLayerEnum::MainUI) {
        Log::Error("ERROR: targetEnum is NONE. fill it before use");
    }
    return layerMainUI;
}

int MergeLayerHolderScriptable::CalculateCellLayer(float y, Vector2 posRange, Vector2 layerRange) {
    const float belowTop = posRange.y - Math::Clamp(y, posRange.x, posRange.y);
    // With the default cell ranges a layer covers 4000 / 100 = 40 units, so y = 1000 lies 1000
    // below the top and gets layer 25.
    const float heightPerLayer = (posRange.y - posRange.x) / (layerRange.y - layerRange.x);
    return Math::RoundToInt(belowTop / heightPerLayer) + Math::TruncateToInt(layerRange.x);
}
