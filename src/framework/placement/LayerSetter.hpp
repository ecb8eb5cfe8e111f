#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

/// Puts its object and everything below it on one layer.
class LayerSetter : public Component {
public:
    int layer = 0;
    bool setAtStart = true;
    bool setWhenCreated = false;

    static void SetLayerRecursive(SceneObject& object, int layer);

    void SetLayer() { SetLayerRecursive(Object(), layer); }
    void SetLayer(int newLayer);

    void HandleCreated() override;
    void HandleStarted() override;
};

}  // namespace DrelkAssets::Utilities
