#pragma once

#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/scene/Component.hpp"

class Canvas;

/// Gives a canvas one of the home scene's named sorting orders.
class LayerPreset : public Component {
public:
    Ref<MergeLayerHolderScriptable> layerHolder;
    MergeLayerEnum layerType = MergeLayerEnum::None;
    Ref<Canvas> canvas;

    void HandleCreated() override;
};
