/*
 * Places buttons in the column and lays it out again after each addition.
 */
#include "home/hud/HUDButtonLayout.hpp"

#include "platform/ui/Layout.hpp"

void HUDButtonLayout::AddObject(SceneObject& button) {
    button.SetParent(*layoutTranform, Keep::LocalPose);
    Rebuild();
}

void HUDButtonLayout::Rebuild() {
    Layout::Rebuild(*layoutRect);
}
