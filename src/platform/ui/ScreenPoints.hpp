#pragma once

#include "platform/core/Math.hpp"

class Camera;
class SceneObject;

/// Between screen pixels and the objects of a canvas. `camera` is the canvas's `EventCamera()`: none for an overlay,
/// whose world units are screen pixels.
namespace ScreenPoints {

Vector2 FromWorld(Vector3 worldPoint, const Camera* camera);
/// The world point at the depth of `object`.
Vector3 ToWorld(const SceneObject& object, Vector2 screenPoint, const Camera* camera);
/// In the space of `object`, like its rectangle's `Bounds()`.
Vector2 ToLocal(const SceneObject& object, Vector2 screenPoint, const Camera* camera);
/// Whether the point is on the object's rectangle, or at most `margin` local units beyond it.
bool IsInside(SceneObject& object, Vector2 screenPoint, const Camera* camera, float margin = 0);

/// The camera of the canvas that `object` is on.
const Camera* CameraOf(const SceneObject& object);
/// Where an object of any canvas is on the screen.
Vector2 Of(const SceneObject& object);

}  // namespace ScreenPoints
