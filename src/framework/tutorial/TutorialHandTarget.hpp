#pragma once

#include "platform/scene/SceneObject.hpp"

class Camera;

namespace DrelkAssets::Tutorial {

/// What a hand points at. Without a transform it is no target.
struct TutorialHandTarget {
    Ref<SceneObject> Transform;
    /// It is on the interface; otherwise it is in the world.
    bool IsCanvas = false;
    /// Optional: the screen canvas to measure it in, in place of the tutorial's.
    Ref<SceneObject> OverrideCanvasRectTransform;

    TutorialHandTarget() = default;
    TutorialHandTarget(Ref<SceneObject> transform, bool isCanvas) : Transform(transform), IsCanvas(isCanvas) {}

    /// Only a world target needs the camera.
    Vector3 GetViewportPosition(const Ref<Camera>& camera, const UiRect& canvasRect) const;
};

}  // namespace DrelkAssets::Tutorial
