/*
 * Converts between screen pixels, world points and an object's local plane. ToLocal and IsInside
 * share PointOnPlane, which casts a ray for a perspective camera and otherwise solves a flat 2x2
 * system. Without a camera, world units are taken as pixels.
 */
#include "platform/ui/ScreenPoints.hpp"

#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"

#include <glm/matrix.hpp>
#include <optional>

namespace ScreenPoints {

namespace {

/// Where the pointer's ray meets the object's plane, for a camera that sees in perspective.
std::optional<Vector2> PointOnPlaneInPerspective(const SceneObject& object, Vector2 screenPoint, const Camera& camera) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    // Not normalized: its length appears both above and below the division for the distance, and
    // cancels out.
    const Vector3 normal = glm::cross(object.TransformVector(Math::kRight), object.TransformVector(Math::kUp));
    const float across = glm::dot(ray.direction, normal);
    // Rejects zero, infinite and NaN values alike: an object scaled to nothing, or a ray that runs
    // along the plane.
    if (!std::isnormal(glm::length(normal)) || !std::isnormal(across)) {
        return std::nullopt;
    }
    // An object behind the viewer is not seen, so nothing on it can be pointed at.
    const float distance = glm::dot(object.Position() - ray.origin, normal) / across;
    if (distance < 0) {
        return std::nullopt;
    }
    return Vector2(object.InverseTransformPoint(ray.PointAt(distance)));
}

/// Nothing for an object that is scaled to nothing or seen edge-on.
std::optional<Vector2> PointOnPlane(const SceneObject& object, Vector2 screenPoint, const Camera* camera) {
    if (camera && !camera->orthographic) {
        return PointOnPlaneInPerspective(object, screenPoint, *camera);
    }
    const Matrix4 toView = camera ? camera->WorldToClip() * object.LocalToWorld() : object.LocalToWorld();
    // Pixels become clip coordinates from -1 to 1. On a 1920 by 1080 view, (960, 270) becomes (0,
    // -0.5).
    const Vector2 inView = camera ? screenPoint / camera->PixelSize() * 2.0f - 1.0f : screenPoint;
    const glm::mat2 axes(toView);
    if (!std::isnormal(glm::determinant(axes))) {
        return std::nullopt;
    }
    // Takes off the object's origin, then undoes its two axes. Depth can be ignored because the
    // rays are parallel.
    return glm::inverse(axes) * (inView - Vector2(toView[3]));
}

}  // namespace

Vector2 FromWorld(Vector3 worldPoint, const Camera* camera) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Vector3 ToWorld(const SceneObject& object, Vector2 screenPoint, const Camera* camera) {
    if (!camera) {
        return {screenPoint, object.Position().z};
    }
    // The object's own screen depth is borrowed, since a pixel alone does not fix a world point.
    return camera->ScreenToWorldPoint({screenPoint, camera->WorldToScreenPoint(object.Position()).z});
}

Vector2 ToLocal(const SceneObject& object, Vector2 screenPoint, const Camera* camera) {
    // A miss comes back as the local origin and looks like a real point; IsInside tests the
    // optional instead.
    return PointOnPlane(object, screenPoint, camera).value_or(Vector2());
}

bool IsInside(SceneObject& object, Vector2 screenPoint, const Camera* camera, float margin) {
    const Rectangle& bounds = object.Rect().Bounds();
    const std::optional<Vector2> point = PointOnPlane(object, screenPoint, camera);
    return point && Rectangle{bounds.min - margin, bounds.size + 2 * margin}.Contains(*point);
}

const Camera* CameraOf(const SceneObject& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    // An object outside any canvas is seen through the main camera.
    return canvas ? canvas->EventCamera() : Camera::Main();
}

Vector2 Of(const SceneObject& object) {
    return FromWorld(object.Position(), CameraOf(object));
}

}  // namespace ScreenPoints
