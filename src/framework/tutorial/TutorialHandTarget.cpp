/*
 * Turns a hand target's position into viewport coordinates: a world target goes through the
 * camera, an interface target through a canvas rect, where the target's override canvas takes
 * precedence over the one passed in.
 */
#include "framework/tutorial/TutorialHandTarget.hpp"

#include "framework/utilities/CoordinateChanger.hpp"
#include "platform/render/Camera.hpp"

namespace DrelkAssets::Tutorial {

Vector3 TutorialHandTarget::GetViewportPosition(const Ref<Camera>& camera, const UiRect& canvasRect) const {
    if (!IsCanvas) {
        return camera->WorldToViewportPoint(Transform->Position());
    }
    const UiRect& canvas = OverrideCanvasRectTransform ? OverrideCanvasRectTransform->Rect() : canvasRect;
    return Utilities::CoordinateChanger::ToViewportPosition(canvas, Transform->Position());
}

}  // namespace DrelkAssets::Tutorial
