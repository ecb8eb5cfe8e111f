/*
 * Runs one flight of a pooled canvas object, from take-off to its return to the pool. `TakeOff`
 * puts the object on top of its new parent, turns both ends into viewport points and starts
 * `FlyAndLand`. That routine waits for `Fly_Internal` to move the object, then runs the callbacks
 * and deactivates it.
 */
#include "framework/flying/FlyingCanvasObject.hpp"

#include "framework/utilities/CoordinateChanger.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "platform/core/Failures.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/UiRect.hpp"

namespace DrelkAssets::FlyingCanvasObject {

using Utilities::CoordinateChanger::kCanvasTag;

SceneObject& FlyingCanvasObject::GetParent() {
    SceneObject* canvas = Scenes::FindWithTag(kCanvasTag);
    if (!canvas) {
        Fail("Flying objects need an object tagged \"{}\"", kCanvasTag);
    }
    return *canvas;
}

Camera& FlyingCanvasObject::UsableCamera() {
    // The main camera serves both when no camera asset is set and when the asset holds no camera
    // yet.
    return scriptableCamera && scriptableCamera->value ? *scriptableCamera->value : MainCamera();
}

Camera& FlyingCanvasObject::MainCamera() {
    if (!_mainCamera) {
        _mainCamera = Camera::Main();
    }
    return *_mainCamera;
}

void FlyingCanvasObject::TakeOff(SceneObject& parent, Point start, Point target, Action onReached) {
    Object().SetParent(parent, Keep::LocalPose);
    Object().SetAsLastSibling();
    _onTargetReached = std::move(onReached);
    // World points are converted once, here, so a camera that moves later does not bend the path.
    Fly(ToViewport(start), ToViewport(target));
}

Vector3 FlyingCanvasObject::ToViewport(Point point) {
    return point.space == Space::World ? UsableCamera().WorldToViewportPoint(point.position) : point.position;
}

void FlyingCanvasObject::Fly(Vector3 startViewportPosition, Vector3 targetViewportPosition) {
    StartRoutine(FlyAndLand(startViewportPosition, targetViewportPosition));
}

Routine FlyingCanvasObject::FlyAndLand(Vector3 start, Vector3 target) {
    co_await Fly_Internal(start, target, duration, scaleCurve);
    // Emptied before the call, so that a later direct `Fly` cannot run this callback again.
    if (const Action onReached = std::exchange(_onTargetReached, {})) {
        onReached();
    }
    onTargetReached.Raise();
    // Comes last because it gives the object back to the pool, after which another flight may take
    // it.
    Object().SetActive(false);
}

Routine FlyingCanvasObject::Fly_Internal(Vector3 start, Vector3 target, float flightDuration,
                                         AnimationCurve flightScaleCurve) {
    const double startTime = Now();
    while (true) {
        progress_ = Math::Progress(static_cast<float>(Now() - startTime), flightDuration);
        const float t = flyCurve.Evaluate(progress_);
        const Vector3 point =
            useBezier ? Utilities::MathUtilities::BezierLerp(start, bezierP1, target, t) : Math::Lerp(start, target, t);
        Object().Rect().SetAnchor(point);
        Object().SetLocalScale(flightScaleCurve.Evaluate(progress_));
        // Tested after the move, so the pose for full progress is applied before the routine ends.
        if (progress_ >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace DrelkAssets::FlyingCanvasObject
