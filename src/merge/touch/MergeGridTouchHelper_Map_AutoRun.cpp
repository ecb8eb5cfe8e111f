/*
 * Flies the map camera to an area when the event holder reports it ready to open. A flight eases
 * the map's targets towards the goal frame by frame and blocks map input until StopFocus, while an
 * instant focus writes targets and camera at once and leaves input free. Both stop the flight
 * under way first, so two routines never pull at the targets together.
 */
#include "merge/touch/MergeGridTouchHelper_Map_AutoRun.hpp"

#include "merge/touch/MergeGridTouchHelper_Map.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"

#include <algorithm>

namespace {

// Keeps the divisor in Focus above zero. With a focusDuration of 0, a frame of 0.016 s adds 1.6 to
// the progress, which ends the flight in one step.
constexpr float kShortestFocus = 0.01f;

}  // namespace

void MergeGridTouchHelper_Map_AutoRun::HandleEnabled() {
    eventHolder->CallMergeArea_ReadyToOpen.Add(*this, &MergeGridTouchHelper_Map_AutoRun::AutoFocus);
}

void MergeGridTouchHelper_Map_AutoRun::HandleDisabled() {
    eventHolder->CallMergeArea_ReadyToOpen.RemoveAll(*this);
}

void MergeGridTouchHelper_Map_AutoRun::AutoFocus(Vector3 worldPoint) {
    FocusToWorld(worldPoint.x, worldPoint.y, touchHelperMap->zoomMin, false);
}

void MergeGridTouchHelper_Map_AutoRun::FocusToWorld(float x, float y, float zoom, bool instant) {
    focusRoutine_.Stop();
    MergeGridTouchHelper_Map& map = *touchHelperMap;
    const Vector3 position = map.LimitPosition({x, y});
    zoom = map.LimitZoom(zoom);
    map.SetBlockInput(!instant);
    if (instant) {
        map.SetTargets(position, zoom);
        map.mainCamera->Object().SetPosition(position);
        map.mainCamera->orthographicSize = zoom;
    } else {
        focusRoutine_ = StartRoutine(Focus(position, zoom));
    }
}

Routine MergeGridTouchHelper_Map_AutoRun::Focus(Vector3 position, float zoom) {
    const Vector3 startPosition = touchHelperMap->targetPos();
    const float startZoom = touchHelperMap->targetZoom();
    float progress = 0;
    while (progress < 1) {
        progress += Time::Delta() / std::max(focusDuration, kShortestFocus);
        const float eased = focusEase.Evaluate(Math::Clamp01(progress));
        touchHelperMap->SetTargets(Math::Lerp(startPosition, position, eased), Math::Lerp(startZoom, zoom, eased));
        co_await NextFrame();
    }
    StopFocus();
}

void MergeGridTouchHelper_Map_AutoRun::StopFocus() {
    focusRoutine_.Stop();
    const Camera& camera = *touchHelperMap->mainCamera;
    // Makes the camera's present place the target, so that a flight cut short does not leave it
    // heading for a point between start and goal.
    touchHelperMap->SetTargets(camera.Object().Position(), camera.orthographicSize);
    touchHelperMap->SetBlockInput(false);
}
