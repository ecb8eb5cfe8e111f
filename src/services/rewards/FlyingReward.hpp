#pragma once

#include "framework/flying/FlyingImage.hpp"

class Canvas;
class ParticleLayerManager;

/// One image of a granted resource. It fans out from where the reward appeared, then swings along a curve to its
/// counter. What is drawn trails a point that runs ahead of it, which rounds the turn between the two.
class FlyingReward : public DrelkAssets::FlyingCanvasObject::FlyingImage {
public:
    /// The progress of the fan-out over its time.
    AnimationCurve moveAwayCurve;
    Ref<Canvas> rewardCanvas;
    Ref<ParticleLayerManager> particleLayerManager;
    float ScaleFactor = 1;
    float MoveAwayFactor = 1;

    /// Called on the template: a waiting image, with the factors, sorting and trail that the template has now.
    /// `onCutShort` runs in place of `onArrived` when the image is switched off or destroyed on its way.
    FlyingReward& CreateWorld(Ref<Sprite> sprite, Vector3 start, Action onArrived, Action onCutShort = {});

    // Offsets and points are in the world.
    void MoveAway(Vector3 offset, Action finish);
    /// Stops a running fan-out, whose `finish` is then not called.
    void FlyAway(Vector3 mid, Vector3 target);
    void MoveAndFlyAway(Vector3 offset, Vector3 target, Action finish);
    /// The control point of a flight that dips on its way; `sideways` is the share of the horizontal way that it lies
    /// at.
    static Vector3 ControlPoint(Vector3 start, Vector3 target, float sideways);

    void SetCanvas(int order);
    int GetCanvasOrder() const;
    void SetScaleFactor(float factor) { ScaleFactor = factor; }
    void SetMoveAwayFactor(float factor) { MoveAwayFactor = factor; }

    void Fly(Vector3 startViewportPosition, Vector3 targetViewportPosition) override;
    void HandleDisabled() override;

protected:
    Routine Fly_Internal(Vector3 start, Vector3 target, float flightDuration, AnimationCurve flightScaleCurve) override;

private:
    void TakeSettingsOf(const FlyingReward& original);
    void WaitAt(Vector3 worldPosition);
    Routine FlyAndSettle(Vector3 start, Vector3 target);
    void FollowTarget();

    Action onArrived_;
    Action onCutShort_;
    RoutineHandle moveAwayRoutine;
    // In the viewport.
    Vector3 midPos;
    Vector2 targetPos;
    Vector3 velocity_;
};
