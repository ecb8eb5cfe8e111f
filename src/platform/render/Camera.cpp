#include "platform/render/Camera.hpp"

#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Scenes.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float kCameraDistance = 10;

}  // namespace

Camera* Camera::Main() {
    for (const auto* seat : Roster<Camera>::Seats()) {
        if (seat->Member().Object().Tag() == kMainTag) {
            return &seat->Member();
        }
    }
    // While a scene is being created, the camera's own turn may not have come yet.
    const SceneObject* tagged = Scenes::FindWithTag(kMainTag);
    return tagged ? tagged->Find<Camera>() : nullptr;
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 pixels = PixelSize();
    return pixels.x / pixels.y;
}

Vector2 Camera::ViewSize() const {
    return Vector2(Aspect(), 1) * (2 * orthographicSize);
}

bool Camera::Sees(const SceneObject& object) const {
    return (cullingMask >> object.Layer() & 1U) != 0;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    return {Vector2(local) / ViewSize() + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 local((Vector2(point) - 0.5f) * ViewSize(), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    return {Vector2(point) / PixelSize(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return {Vector2(point) * PixelSize(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    return {ViewportToWorldPoint({point, 0}), Object().Forward()};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

Matrix4 Camera::WorldToClip() const {
    const Pose pose{Object().Position(), Object().Rotation(), ViewSize()};
    if (worldToClipFor_ != pose) {
        const Matrix4 projection = glm::scale(Matrix4(1), Vector3(2.0f / pose.viewSize, 1));
        worldToClip_ = glm::translate(projection * glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
        worldToClipFor_ = pose;
    }
    return worldToClip_;
}

Camera& AttachCamera(SceneObject& object, float orthographicSize) {
    object.SetLocalPosition({0, 0, -kCameraDistance});
    auto& camera = object.Add<Camera>();
    camera.orthographicSize = orthographicSize;
    return camera;
}

Camera& AttachMainCamera(SceneObject& object, float orthographicSize) {
    object.SetTag(std::string(Camera::kMainTag));
    return AttachCamera(object, orthographicSize);
}
