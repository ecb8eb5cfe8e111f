/*
 * Works out what a camera shows: which layers, how large its view is, and the way between world,
 * viewport and screen points, rays and clip matrices. What leads to or from the world starts from
 * `ViewSize`, so a change of target, field of view or orthographic size counts at once; screen
 * points are viewport points scaled by `PixelSize`. `WorldToClip` keeps its last matrix together
 * with the `Pose` it was made from. The functions at the end put cameras on objects.
 */
#include "platform/render/Camera.hpp"

#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Scenes.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float kCameraDistance = 10;
// Nearer than this to the camera's plane, a point has no place on a perspective view.
constexpr float kNoDepth = 1e-5f;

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
    // At a distance of one, half the view's height is the tangent of half the angle: 60 degrees
    // give 0.577, so a view 1.155 high.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Math::kDegreesToRadians / 2);
    return Vector2(Aspect(), 1) * (2 * halfHeight);
}

Vector2 Camera::ViewSizeAt(float distance) const {
    return orthographic ? ViewSize() : ViewSize() * distance;
}

bool Camera::Sees(const SceneObject& object) const {
    return (cullingMask >> object.Layer() & 1U) != 0;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    // The conjugate of a unit rotation is its inverse, so this is the point in the camera's own
    // axes. With an orthographic size of 5, a point 2.5 above the forward axis comes to 2.5 / 10 +
    // 0.5 = 0.75.
    const Vector3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    if (orthographic) {
        return {Vector2(local) / ViewSize() + 0.5f, local.z};
    }
    // A point in the camera's own plane lies nowhere on the view: it is put far out, on its side.
    const float depth = std::abs(local.z) > kNoDepth ? local.z : kNoDepth;
    // Behind the camera the depth is negative, which mirrors x and y. The z that is returned keeps
    // its sign, so callers can tell.
    return {Vector2(local) / (ViewSize() * depth) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 local((Vector2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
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
    if (orthographic) {
        return {ViewportToWorldPoint({point, 0}), Object().Forward()};
    }
    // The direction below is taken through a point at a distance of one, not through this one, so
    // that a near plane of zero still gives a direction.
    const Vector3 onNearPlane = ViewportToWorldPoint({point, nearClipPlane});
    return {onNearPlane, glm::normalize(ViewportToWorldPoint({point, 1}) - Object().Position())};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

Camera::Pose Camera::CurrentPose() const {
    return {Object().Position(), Object().Rotation(), ViewSize(), orthographic, nearClipPlane, farClipPlane};
}

Matrix4 Camera::WorldToView(const Pose& pose) {
    // Read from the right: the world is first moved so that the camera is at its origin, then
    // turned back.
    return glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

Matrix4 Camera::WorldToClip() const {
    const Pose pose = CurrentPose();
    // The pose holds the size of the view too, so a resized target also leads to a new matrix.
    if (worldToClipFor_ == pose) {
        return worldToClip_;
    }
    if (pose.orthographic) {
        const Matrix4 projection = glm::scale(Matrix4(1), Vector3(2.0f / pose.viewSize, 1));
        worldToClip_ = glm::translate(projection * glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
    } else {
        // The camera looks along +z, so w is the distance in front of it; a near plane of no depth is given a little.
        const float near = std::max(pose.nearClipPlane, kNoDepth);
        // Keeps the two planes apart, so that `far - near` is never zero.
        const float far = std::max(pose.farClipPlane, near * 2);
        Matrix4 projection(0);
        projection[0][0] = 2 / pose.viewSize.x;
        projection[1][1] = 2 / pose.viewSize.y;
        // With near at 1 and far at 3, this is 2 and the offset below is -3: a z of 1 gives -1 / 1
        // = -1, and a z of 3 gives 3 / 3 = 1.
        projection[2][2] = (far + near) / (far - near);
        projection[2][3] = 1;
        projection[3][2] = -2 * far * near / (far - near);
        worldToClip_ = projection * WorldToView(pose);
    }
    worldToClipFor_ = pose;
    return worldToClip_;
}

Matrix4 Camera::WorldToDepthClip() const {
    if (!orthographic) {
        return WorldToClip();
    }
    const Pose pose = CurrentPose();
    const float near = pose.nearClipPlane;
    const float far = std::max(pose.farClipPlane, near + kNoDepth);
    // Unlike in `WorldToClip`, z is scaled as well: planes at 0 and 10 give a scale of 0.2 and an
    // offset of -1, which take them to -1 and 1.
    Matrix4 projection = glm::scale(Matrix4(1), Vector3(2.0f / pose.viewSize, 2 / (far - near)));
    projection[3][2] = -(far + near) / (far - near);
    return projection * WorldToView(pose);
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

Camera& AttachPerspectiveCamera(SceneObject& object, float fieldOfView) {
    auto& camera = object.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = fieldOfView;
    return camera;
}
