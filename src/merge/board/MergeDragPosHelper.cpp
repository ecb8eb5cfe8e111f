/*
 * Converts positions by casting a ray from the main camera through a screen point onto a plane, or
 * by going through screen coordinates from one camera to another. The drag routine repeats the
 * finger lookup each frame and eases the object towards the result.
 */
#include "merge/board/MergeDragPosHelper.hpp"

#include "framework/utilities/RayOnPlane.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ScreenPoints.hpp"

#include <optional>

namespace MergeDragPosHelper {
namespace {

// Searches the scene on each call and keeps nothing. It relies on Fail not returning, since the
// object is dereferenced right after.
Canvas& CanvasTagged(const char* tag) {
    const SceneObject* object = Scenes::FindWithTag(tag);
    if (!object) {
        Fail("No canvas is tagged {}", tag);
    }
    return object->Get<Canvas>();
}

/// Where the main camera's ray through a screen point meets a plane, if it does so in front of the camera.
std::optional<Vector3> CutPlane(Vector2 screenPoint, Vector3 planePoint, Vector3 normal) {
    return RayOnPlane(Camera::Main()->ScreenPointToRay(screenPoint), planePoint, normal);
}

// The plane passes through the object and faces the camera, so the finger moves it parallel to the
// view and its depth stays the same.
std::optional<Vector3> UnderFinger(const SceneObject& object) {
    return CutPlane(Input::PointerPosition(), object.Position(), -Camera::Main()->Object().Forward());
}

}  // namespace

UiRect& GetRectTransform(SceneObject& object) {
    return object.Rect();
}

Canvas& GetGridCanvas() {
    return CanvasTagged(kGridCanvasTag);
}

Canvas& GetScreenCanvas() {
    return CanvasTagged(kScreenCanvasTag);
}

Vector3 TouchWorldPos(const SceneObject& object) {
    const auto point = UnderFinger(object);
    if (!point) {
        Log::Error("ERROR: world pos NOT found");
    }
    // Zero is also a valid position, so a caller cannot tell a miss from the result alone.
    return point.value_or(Vector3(0));
}

Vector3 ConvertRectToWorldPos(const SceneObject& screenObject, const Canvas& worldCanvas) {
    const SceneObject& plane = worldCanvas.Object();
    // A miss gives zero here too, but without a log entry.
    return CutPlane(ScreenPoints::Of(screenObject), plane.Position(), plane.Forward()).value_or(Vector3(0));
}

Vector3 WorldToScreenSpacePos(const SceneObject& worldObject) {
    const Canvas& screen = GetScreenCanvas();
    // Two cameras take part: the main one projects the map object to a screen point, and the
    // canvas's own event camera carries that point back onto the screen canvas.
    const Vector2 onScreen = ScreenPoints::FromWorld(worldObject.Position(), Camera::Main());
    return ScreenPoints::ToWorld(screen.Object(), onScreen, screen.EventCamera());
}

// Ends at once unless the root canvas is in world mode; otherwise it runs until its owner stops
// it.
Routine FollowDragIEnum2(Ref<SceneObject> object, Ref<Canvas> canvas) {
    if (canvas->Root().mode != CanvasMode::World) {
        Log::Error("Canvas must be in World Space render mode.");
        co_return;
    }
    Vector3 velocity;
    while (true) {
        // With no point under the finger the object simply stays put for that frame. The velocity
        // lives outside the loop because SmoothDamp carries it from one frame to the next.
        if (const auto finger = UnderFinger(*object)) {
            object->SetPosition(
                Math::SmoothDamp(object->Position(), *finger, velocity, objectFollowDampSpeed, Time::Delta()));
        }
        co_await NextFrame();
    }
}

}  // namespace MergeDragPosHelper
