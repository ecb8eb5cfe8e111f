#pragma once

#include "platform/scene/Component.hpp"

class Camera;
class UiRect;

namespace Kit {

/// Pins an interface element over a point of the world, such as a name over a character's head: each frame both its
/// anchors move to where the camera sees the target, so the element's own offset and size still apply.
class OnScreenFollower : public Component {
public:
    Ref<SceneObject> target;
    /// The main camera when left empty.
    Ref<Camera> camera;
    /// From the target, in the world.
    Vector3 worldOffset{0, 0, 0};

    const Ref<SceneObject>& Target() const { return target; }
    void SetTarget(Ref<SceneObject> newTarget) { target = std::move(newTarget); }

protected:
    void HandleCreated() override;
    void HandleFrame() override;

private:
    UiRect* rect_ = nullptr;
};

}  // namespace Kit
