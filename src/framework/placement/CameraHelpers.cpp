/*
 * Ties objects to a camera: one turns with it, one passes it to a canvas, one is switched by its
 * distance. The facer and the culler look their camera up every frame, so a change of the asset's
 * value shows on the next one. The canvas is updated by the ValueChanged event instead.
 */
#include "framework/placement/CameraHelpers.hpp"

#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"

namespace DrelkAssets::Utilities {

Camera& CameraFacer::UsableCamera() const {
    return camera.Value() ? *camera.Value() : *mainCamera;
}

void CameraFacer::HandleStarted() {
    mainCamera = Camera::Main();
}

void CameraFacer::HandleLateFrame() {
    Vector3 forward = UsableCamera().Object().Forward();
    if (flat) {
        forward.y = Object().Forward().y;
    }
    Object().SetRotation(Math::LookRotation(forward));
}

void CanvasCameraSetter::HandleCreated() {
    canvas = Object().Get<Canvas>();
    scriptableCamera->ValueChanged.Add(*this, &CanvasCameraSetter::SetCanvasEventCamera);
}

void CanvasCameraSetter::SetCanvasEventCamera() {
    canvas->camera = scriptableCamera->Value();
}

SceneObject& ObjectCuller::CameraTransform() const {
    return (scriptableCamera && scriptableCamera->Value() ? scriptableCamera->Value() : mainCamera)->Object();
}

void ObjectCuller::HandleCreated() {
    mainCamera = Camera::Main();
}

void ObjectCuller::HandleFrame() {
    const Vector3 toCamera = CameraTransform().Position() - targetObject->Position();
    // Squares are compared, which spares a root. With threshold 10, an offset of (6, 0, 8) gives
    // 100 and still counts as near.
    targetObject->SetActive(glm::dot(toCamera, toCamera) <= thresholdSquared);
}

}  // namespace DrelkAssets::Utilities
