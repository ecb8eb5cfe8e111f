/*
 * Moves the rig each late frame by a share of the way to its goal, which is read anew from the
 * target stack. `FocusSet` pushes a target and starts a timer whose end cuts the stack back to its
 * first entry.
 */
#include "kit/camera/CameraManager.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"

namespace Kit {

void CameraManager::HandleCreated() {
    if (!instance) {
        instance = *this;
    }
    camTransfrom = Object();
    if (!cam) {
        cam = Object().FindInChildren<::Camera>(Search::IncludeInactive);
    }
}

void CameraManager::FocusSet(Ref<SceneObject> targetTransform, float duration) {
    targetList.push_back(std::move(targetTransform));
    StartRoutine(RemoveFocusAfter(duration));
}

Routine CameraManager::RemoveFocusAfter(float duration) {
    co_await Seconds(duration);
    FocusTargetRemove();
}

void CameraManager::FocusTargetRemove() {
    if (targetList.size() < 2) {
        return;
    }
    targetList.erase(targetList.begin() + 1, targetList.end());
}

Vector3 CameraManager::Goal() const {
    for (auto target = targetList.rbegin(); target != targetList.rend(); ++target) {
        if (*target) {
            return (*target)->Position();
        }
    }
    // Chasing its own position leaves the rig where it is.
    return Object().Position();
}

void CameraManager::HandleLateFrame() {
    SceneObject& rig = Object();
    const Vector3 position = rig.Position();
    // At a speed of 0.1, a still goal 10 units away is 9 away after one frame and 8.1 after two.
    rig.SetPosition(position + (Goal() - position) * Math::Clamp01(chaseLerpSpeed));
}

}  // namespace Kit
