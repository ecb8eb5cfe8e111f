/*
 * Moves a reward image by steering a target point in viewport coordinates and letting the image's
 * anchor follow it with damping. CreateWorld prepares a waiting image, MoveAway shifts the target
 * point outwards, and FlyAway sends it along a Bezier curve from wherever it then is. FlyAndSettle
 * runs that flight, waits for the image to catch up and reports the arrival. An image that is
 * switched off before then reports through its other callback, so at most one of the two runs.
 */
#include "services/rewards/FlyingReward.hpp"

#include "framework/routines/AnimationCurveRunner.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "home/rewards/ParticleLayerManager.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

using namespace DrelkAssets::Utilities;

namespace {

constexpr float kSmoothingSeconds = 0.09f;
constexpr float kArrivalDistance = 0.01f;
constexpr float kSlowestFanOut = 0.8f;
constexpr float kFastestFanOut = 1.1f;
constexpr float kControlPointShare = 0.3f;
constexpr float kDip = 1.5f;

}  // namespace

FlyingReward& FlyingReward::CreateWorld(Ref<Sprite> sprite, Vector3 start, Action onArrived, Action onCutShort) {
    SceneObject& canvas = GetParent();
    // It is switched on only once it is in place, or it would draw a trail from where it last landed.
    auto& reward = Get<FlyingReward>(/*enable=*/false);
    // The parent must be set before the settings are taken, as the trail's scale is worked out
    // from it, and the settings before WaitAt, which uses the scale factor. The callbacks are in
    // place before the image becomes active.
    reward.Object().SetParent(canvas, Keep::LocalPose);
    reward.Object().SetAsLastSibling();
    reward.TakeSettingsOf(*this);
    reward.WaitAt(start);
    reward.image->sprite = sprite;
    reward.onArrived_ = std::move(onArrived);
    reward.onCutShort_ = std::move(onCutShort);
    reward.Object().SetActive(true);
    return reward;
}

void FlyingReward::MoveAway(Vector3 offset, Action finish) {
    const Vector3 position = Object().Position();
    WaitAt(position);
    const Vector2 from = targetPos;
    const Vector2 to = UsableCamera().WorldToViewportPoint(position + offset * MoveAwayFactor);
    moveAwayRoutine = AnimationCurveRunner::Run(
        *this, moveAwayCurve, [this, from, to](float share) { targetPos = Math::LerpUnclamped(from, to, share); },
        [this, finish = std::move(finish)] {
            // The handle is cleared before `finish` runs, because `finish` may call FlyAway, which
            // would otherwise stop the routine that is still calling it.
            moveAwayRoutine.Reset();
            if (finish) {
                finish();
            }
        },
        Random::Cosmetic().Range(kSlowestFanOut, kFastestFanOut));
}

void FlyingReward::FlyAway(Vector3 mid, Vector3 target) {
    moveAwayRoutine.Stop();
    midPos = UsableCamera().WorldToViewportPoint(mid);
    Fly(Vector3(targetPos, 0), UsableCamera().WorldToViewportPoint(target));
}

void FlyingReward::MoveAndFlyAway(Vector3 offset, Vector3 target, Action finish) {
    constexpr float kSideways = kControlPointShare * 1.35f;
    // The control point is worked out now, from the position before the fan-out, and not from
    // where the fan-out ends.
    MoveAway(offset, [this, mid = ControlPoint(Object().Position(), target, kSideways), target, finish] {
        if (finish) {
            finish();
        }
        FlyAway(mid, target);
    });
}

Vector3 FlyingReward::ControlPoint(Vector3 start, Vector3 target, float sideways) {
    const Vector3 offset = (target - start) * Vector3(sideways, kControlPointShare, kControlPointShare);
    // From the origin to (15, 40, 0) with `sideways` at 0.6, the offset is (9, 12, 0) and its
    // length 15. The dip is then 22.5, which puts the point at (9, -10.5, 0).
    return start + offset - Math::kUp * glm::length(offset) * kDip;
}

void FlyingReward::SetCanvas(int order) {
    rewardCanvas->sortingOrder = order;
}

int FlyingReward::GetCanvasOrder() const {
    return rewardCanvas->sortingOrder;
}

void FlyingReward::Fly(Vector3 startViewportPosition, Vector3 targetViewportPosition) {
    StartRoutine(FlyAndSettle(startViewportPosition, targetViewportPosition));
}

void FlyingReward::HandleDisabled() {
    // Both callbacks are taken out before anything is called, so switching the image off again
    // cannot report twice. After a normal landing they are already empty, and nothing is reported
    // here.
    const Action onCutShort = std::exchange(onCutShort_, {});
    onArrived_ = {};
    FlyingImage::HandleDisabled();
    if (onCutShort) {
        onCutShort();
    }
}

Routine FlyingReward::Fly_Internal(Vector3 start, Vector3 target, float flightDuration,
                                   AnimationCurve flightScaleCurve) {
    // Speed left over from an earlier flight would otherwise carry into the first damped step.
    velocity_ = {};
    for (float elapsed = 0; elapsed < flightDuration;) {
        elapsed += Time::Delta();
        SetProgress(Math::Progress(elapsed, flightDuration));
        targetPos = MathUtilities::BezierLerpUnclamped(start, midPos, target, flyCurve.Evaluate(Progress()));
        FollowTarget();
        Object().SetLocalScale(flightScaleCurve.Evaluate(Progress()) * ScaleFactor);
        co_await NextFrame();
    }
}

void FlyingReward::TakeSettingsOf(const FlyingReward& original) {
    ScaleFactor = original.ScaleFactor;
    MoveAwayFactor = original.MoveAwayFactor;
    SetCanvas(original.GetCanvasOrder());
    if (particleLayerManager) {
        particleLayerManager->CopySettingsFrom(*original.particleLayerManager);
        // The trail is measured in world units, like the fan-out, however large the canvas's are.
        particleLayerManager->Object().SetLocalScale(1 / Object().Parent()->WorldScale().x);
    }
}

void FlyingReward::WaitAt(Vector3 worldPosition) {
    targetPos = UsableCamera().WorldToViewportPoint(worldPosition);
    // The anchor alone carries the position, as a fraction of the view, with (0.5, 0.5) in the
    // middle. The anchored offset is zeroed because FollowTarget moves only the anchor.
    Object().Rect().SetAnchor(targetPos).SetAnchoredPosition({});
    Object().SetLocalScale(scaleCurve.Evaluate(0) * ScaleFactor);
}

Routine FlyingReward::FlyAndSettle(Vector3 start, Vector3 target) {
    co_await Fly_Internal(start, target, duration, scaleCurve);
    // The damped image still lags when the curve ends. It only closes in on the target gradually,
    // so being within 0.01, a hundredth of the view, counts as arrived.
    while (glm::distance(Object().Rect().AnchorMin(), targetPos) > kArrivalDistance) {
        FollowTarget();
        co_await NextFrame();
    }
    // The cut-short callback goes first, so that an image switched off by the arrival callback or
    // a listener does not report a second ending.
    onCutShort_ = {};
    if (const Action onArrived = std::exchange(onArrived_, {})) {
        onArrived();
    }
    onTargetReached.Raise();
    Object().SetActive(false);
}

void FlyingReward::FollowTarget() {
    UiRect& rect = Object().Rect();
    rect.SetAnchor(Math::SmoothDamp(Vector3(rect.AnchorMin(), 0), Vector3(targetPos, 0), velocity_, kSmoothingSeconds,
                                    Time::Delta()));
}
