/*
 * Sets the canvas's sorting order once, at creation, from the layer holder.
 */
#include "merge/world/LayerPreset.hpp"

#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/ui/Canvas.hpp"

void LayerPreset::HandleCreated() {
    canvas->sortingOrder = layerHolder->GetLayerInt(layerType);
}
