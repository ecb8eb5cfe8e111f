/*
 * Walks the object's tree and sets the layer on each node, when created, at start or on request.
 */
#include "framework/placement/LayerSetter.hpp"

namespace DrelkAssets::Utilities {

void LayerSetter::SetLayerRecursive(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) {
        SetLayerRecursive(*child, layer);
    }
}

void LayerSetter::SetLayer(int newLayer) {
    // Kept in the field, so a later HandleStarted applies the new layer.
    layer = newLayer;
    SetLayer();
}

void LayerSetter::HandleCreated() {
    if (setWhenCreated) {
        SetLayer();
    }
}

void LayerSetter::HandleStarted() {
    if (setAtStart) {
        SetLayer();
    }
}

}  // namespace DrelkAssets::Utilities
