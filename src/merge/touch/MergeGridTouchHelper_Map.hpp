/*
 * Declares the map's touch handler, which keeps the camera's targets apart from the camera itself.
 * Touches, or other code through SetTargets, change the targets, and the late frame step brings
 * the camera after them.
 */
#pragma once

#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper_base.hpp"
#include "platform/core/AnimationCurve.hpp"

class Camera;

/// Pans the camera with one finger and zooms it with two. Fingers only move its targets, which it follows smoothly.
class MergeGridTouchHelper_Map : public MergeGridTouchHelper_base {
public:
    static constexpr const char* kTag = "MergeBackgroundMap";

    /// World units for each screen pixel, by the camera's size.
    AnimationCurve moveRatioCurve;
    float cameraDampSpeed = 0;
    // With these defaults, LimitPosition turns an x of 2600 into 2500.
    Vector2 moveXY_min{-2500, -2500};
    Vector2 moveXY_max{2500, 2500};
    /// Camera size for each pixel that the fingers spread.
    float zoomRatio = 0.1f;
    float zoomMin = 60;
    float zoomMax = 160;
    Ref<Camera> mainCamera;
    // Takes the elapsed share of the opening zoom, from 0 to 1, and gives the blend between its
    // start size and the target.
    AnimationCurve startZoomCurve;

    bool BlockInput() const { return blockInput_; }
    void SetBlockInput(bool isBlocked) { blockInput_ = isBlocked; }
    bool IsTouchStarted() const { return isTouchStarted_; }
    Vector3 targetPos() const { return targetPos_; }
    float targetZoom() const { return targetZoom_; }
    // Stores the values as they are; a caller that wants them within bounds uses LimitPosition and
    // LimitZoom first.
    void SetTargets(Vector3 position, float zoom);
    Vector3 LimitPosition(Vector2 position) const;
    float LimitZoom(float zoom) const { return Math::Clamp(zoom, zoomMin, zoomMax); }
    float moveRatio() const;

    const char* tagString() const override { return kTag; }
    bool TouchAvailability(const MergeTouchHits& hits) override;
    void TouchStart(const MergeTouchHits& hits) override;
    void TouchContinue(const MergeTouchHits& hits) override;
    void TouchEnd(const MergeTouchHits& hits) override;

    void HandleStarted() override;
    void HandleLateFrame() override;

private:
    bool IsMove() const { return touchCount_old == 1; }
    bool IsZoom() const { return touchCount_old == 2; }
    void ManagePos();
    void SaveTouchOld();
    void TouchMove();
    void TouchZoom();
    Routine PlayIntroZoom();

    bool blockInput_ = false;
    bool isTouchStarted_ = false;
    Vector2 touchPos1_old;
    Vector2 touchPos2_old;
    // The count at the last ManagePos, which IsMove and IsZoom go by. It outlives the touch.
    int touchCount_old = 0;
    Vector3 targetPos_;
    // SmoothDamp carries its speed from frame to frame here, so this must not be reset while the
    // camera is moving.
    Vector3 camMoveVelocity;
    float targetZoom_ = 0;
    float camZoomVelocity = 0;
    RoutineHandle introZoom_;
};
