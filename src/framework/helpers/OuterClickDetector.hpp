#pragma once

#include "platform/scene/Component.hpp"

/// Tells of each press outside a rectangle, whatever the press lands on.
class OuterClickDetector : public Component {
public:
    /// None is its own object.
    Ref<SceneObject> inner;
    Event<> onOuterClick;

    void HandleCreated() override;
    void HandleFrame() override;
};
