#pragma once

#include "platform/scene/Component.hpp"

/// A column of the HUD for the buttons that come and go: offers, events and the update.
class HUDButtonLayout : public Component {
public:
    Ref<SceneObject> layoutTranform;
    Ref<SceneObject> layoutRect;

    void AddObject(SceneObject& button);
    void Rebuild();
};
