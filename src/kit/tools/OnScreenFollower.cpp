#include "kit/tools/OnScreenFollower.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/UiRect.hpp"

namespace Kit {

void OnScreenFollower::HandleCreated() {
    if (!camera) {
        camera = Camera::Main();
    }
    rect_ = &Object().Rect();
}

void OnScreenFollower::HandleFrame() {
    // With nothing to follow, or no camera to see it by, it stays where it was last put.
    if (!target || !camera) {
        return;
    }
    const Vector3 viewport = camera->WorldToViewportPoint(target->Position() + worldOffset);
    rect_->SetAnchor({viewport.x, viewport.y});
}

}  // namespace Kit
