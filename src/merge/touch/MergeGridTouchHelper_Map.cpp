/*
 * Moves the camera in two stages: touches change a target position and a target size, and
 * HandleLateFrame eases the camera towards them. Finger movement is the difference from positions
 * saved at the previous event, so each event ends by saving them anew. The number of fingers
 * chooses between panning and zooming. An opening zoom runs first, and the easing waits until it
 * is over.
 */
#include "merge/touch/MergeGridTouchHelper_Map.hpp"

#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Differences up to these two limits are left as they are, which lets the camera come to rest.
constexpr float kRestDistance = 0.01f;
constexpr float kRestZoomDifference = 0.05f;
constexpr float kIntroZoomFactor = 1.15f;
constexpr float kIntroZoomDuration = 2;

Vector2 FingerPosition(int index) {
    return Input::GetTouch(index).position;
}

}  // namespace

void MergeGridTouchHelper_Map::HandleStarted() {
    // The targets start where the camera is, so it does not drift off at once. The zoom routine
    // reads targetZoom_, so they are set first.
    SetTargets(mainCamera->Object().Position(), mainCamera->orthographicSize);
    introZoom_ = StartRoutine(PlayIntroZoom());
}

Routine MergeGridTouchHelper_Map::PlayIntroZoom() {
    // For a target size of 100 the zoom starts from 115, where the camera shows more of the map.
    const float startZoom = kIntroZoomFactor * targetZoom_;
    for (float elapsed = 0; elapsed < kIntroZoomDuration; elapsed += Time::Delta()) {
        mainCamera->orthographicSize =
            Math::Lerp(startZoom, targetZoom_, startZoomCurve.Evaluate(elapsed / kIntroZoomDuration));
        co_await NextFrame();
    }
    // The loop ends without drawing the curve's last point, so the exact target is set here.
    mainCamera->orthographicSize = targetZoom_;
}

void MergeGridTouchHelper_Map::HandleLateFrame() {
    // The routine writes the camera's size as well, and both at once would pull against each
    // other. Targets set meanwhile are kept and followed afterwards.
    if (introZoom_.IsRunning()) {
        return;
    }
    SceneObject& camera = mainCamera->Object();
    if (glm::distance(camera.Position(), targetPos_) > kRestDistance) {
        camera.SetPosition(
            Math::SmoothDamp(camera.Position(), targetPos_, camMoveVelocity, cameraDampSpeed, Time::Delta()));
    }
    float& zoom = mainCamera->orthographicSize;
    if (std::abs(zoom - targetZoom_) > kRestZoomDifference) {
        zoom = Math::SmoothDamp(zoom, targetZoom_, camZoomVelocity, cameraDampSpeed, Time::Delta());
    }
}

void MergeGridTouchHelper_Map::SetTargets(Vector3 position, float zoom) {
    targetPos_ = position;
    targetZoom_ = zoom;
}

Vector3 MergeGridTouchHelper_Map::LimitPosition(Vector2 position) const {
    // Only x and y are limited; the depth comes from the present target, so panning does not
    // change it.
    return {glm::clamp(position, moveXY_min, moveXY_max), targetPos_.z};
}

float MergeGridTouchHelper_Map::moveRatio() const {
    return moveRatioCurve.Evaluate(mainCamera->orthographicSize);
}

bool MergeGridTouchHelper_Map::TouchAvailability(const MergeTouchHits& hits) {
    Log::Info("> TouchAvailability {}", tagString());
    const auto mapHits = std::ranges::count_if(hits, [this](const UiHit& hit) { return CompareResultTag(hit); });
    Log::Info(" TouchList {0}", mapHits);
    return mapHits > 0 && !MergeTutorialMaster::IsDraggingLimited();
}

void MergeGridTouchHelper_Map::TouchStart(const MergeTouchHits&) {
    isTouchStarted_ = !blockInput_;
    if (isTouchStarted_) {
        Log::Info(">>> TouchStart {}", tagString());
        ManagePos();
        SaveTouchOld();
    }
}

void MergeGridTouchHelper_Map::TouchContinue(const MergeTouchHits&) {
    // Blocking in mid-touch ends it for good: lifting the block does not resume it, and a new
    // TouchStart is needed.
    isTouchStarted_ &= !blockInput_;
    if (!isTouchStarted_) {
        return;
    }
    ManagePos();
    if (IsMove()) {
        TouchMove();
    } else if (IsZoom()) {
        TouchZoom();
    } else {
        Log::Error("MergeGridTouchHelper_Map No move, no zoom. lol touchCount: {}", touchCount_old);
    }
    SaveTouchOld();
}

void MergeGridTouchHelper_Map::TouchEnd(const MergeTouchHits&) {
    Log::Info(">>> TouchEnd {}", tagString());
    if (!blockInput_ && isTouchStarted_) {
        ManagePos();
        isTouchStarted_ = false;
    }
}

void MergeGridTouchHelper_Map::ManagePos() {
    // A finger that comes or goes must not count as movement.
    if (const int count = _GridTouchHelper->GetTouchCount(); count != touchCount_old) {
        touchCount_old = count;
        // Saving the positions now makes the difference zero for this event. When two fingers
        // become one, index 0 may mean another finger than before, and the map would jump.
        SaveTouchOld();
        Log::Info("Change touch count {0}", count);
    }
}

void MergeGridTouchHelper_Map::SaveTouchOld() {
    // With no finger, or with more than two, no positions are read and the old ones stay.
    if (IsMove() || IsZoom()) {
        touchPos1_old = FingerPosition(0);
        touchPos2_old = IsZoom() ? FingerPosition(1) : Vector2(0);
    }
}

void MergeGridTouchHelper_Map::TouchMove() {
    const Vector2 moveAmount = (FingerPosition(0) - touchPos1_old) * moveRatio();
    // The target moves against the finger, so the map seems to stick to it: 20 pixels to the right
    // at a ratio of 0.5 shift the camera 10 units to the left.
    targetPos_ = LimitPosition(Vector2(targetPos_) - moveAmount);
}

void MergeGridTouchHelper_Map::TouchZoom() {
    const float oldSpread = glm::distance(touchPos1_old, touchPos2_old);
    const float newSpread = glm::distance(FingerPosition(0), FingerPosition(1));
    Log::Info("touch zoom {0}  {1}", oldSpread, newSpread);
    // Spreading the fingers brings the map closer. From 200 to 250 pixels at a zoomRatio of 0.1
    // the size falls by 5, say from 100 to 95.
    targetZoom_ = LimitZoom(targetZoom_ - (newSpread - oldSpread) * zoomRatio);
    Log::Info("Zoom ====> {}/{}", mainCamera->orthographicSize, targetZoom_);
}
