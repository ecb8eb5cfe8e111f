/*
 * Shows off a won item and then sends it where it is needed. Animate picks one of two entrances, a
 * drop from the counter or a pop on the spot. Both dim the board, wait, lift the dimming and hand
 * over to the subclass's StartMove, which ends by running callBack.
 */
#include "match3/level/help/TargetItemDisplayers.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/routines/AnimationCurveRunner.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "match3/presentation/scenery/GridCover.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace HelpLevels {
namespace {

using namespace DrelkAssets::Utilities;

constexpr float kCoverAlpha = 0.75f;
/// From the start of a drop to the point that it bends towards.
constexpr Vector3 kDropBend{1.8f, 0.7f, 0};
/// How far a drop has come when the picture dims.
constexpr float kDimmingPoint = 0.3f;
constexpr float kPauseAfterDrop = 0.6f;
constexpr float kPopDelay = 0.24f;
constexpr float kPauseAfterPop = 0.8f;

}  // namespace

// The authored scale is kept because Grow multiplies it by its curve: a scale of 2 at a factor of
// 0.5 gives 1.
void TargetItemDisplayerBase::HandleStarted() {
    restingScale_ = itemGraphic->LocalScale();
    itemGraphic->SetActive(false);
}

void TargetItemDisplayerBase::Animate(Action onArrived) {
    itemGraphic->SetPosition(GraphicManager::GetTargetIconBasePos(startLoc));
    itemGraphic->SetActive(true);
    callBack = std::move(onArrived);
    StartRoutine(startLoc == HelpLevelItemStartLocation::LevelTarget ? DropFromTop() : ShowInCenter());
}

Routine TargetItemDisplayerBase::DropFromTop() {
    auto move = [this, start = itemGraphic->Position(), isDimmed = false](float share) mutable {
        itemGraphic->SetPosition(MathUtilities::BezierLerp(start, start + kDropBend, sceneCenter, share));
        // The exchange lets the cover go up once, at the first step at or past 0.3, though later
        // steps pass the first test too.
        if (share >= kDimmingPoint && !std::exchange(isDimmed, true)) {
            GridCover::Activate(kCoverAlpha);
        }
    };
    // Runs beside the growing and is not awaited. The pause below counts from the end of the scale
    // curve, so the move must not outlast that curve plus 0.6 s, or both it and StartMove would
    // set the position.
    AnimationCurveRunner::Run(*this, dropMoveCurve, move, [this] { Pop(); });
    co_await Grow(dropScaleCurve);
    co_await Seconds(kPauseAfterDrop);
    GridCover::Deactive(kCoverAlpha);
    StartMove();
}

Routine TargetItemDisplayerBase::ShowInCenter() {
    GridCover::Activate(kCoverAlpha);
    RunAfter(kPopDelay, [this] { Pop(); });
    co_await Grow(centerPopCurve);
    co_await Seconds(kPauseAfterPop);
    GridCover::Deactive(kCoverAlpha);
    StartMove();
}

Routine TargetItemDisplayerBase::Grow(AnimationCurve curve) {
    const auto scale = [this](float factor) { itemGraphic->SetLocalScale(restingScale_ * factor); };
    // Sets the first size at once, whenever the runner takes its first step.
    scale(curve.Evaluate(0));
    co_await AnimationCurveRunner::Run(*this, curve, scale);
}

void TargetItemDisplayerBase::Pop() {
    if (popPs) {
        if (updateParticlePos) {
            popPs->Object().SetPosition(itemGraphic->Position());
        }
        popPs->Play();
    }
    if (animateFinishAudio) {
        animateFinishAudio->Play_Flat();
    }
}

void TargetItemDisplayer_Anim::StartMove() {
    anim->Play();
    // A 2 s clip with a multiplier of 0.5 finishes after 1 s, so the item can arrive before its
    // clip ends.
    RunAfter(anim->Length() * animLengthWaitMultiplier, [this] { Finish(); });
}

void TargetItemDisplayer_Anim::Finish() {
    itemGraphic->SetActive(false);
    animFinishCall.Raise();
    callBack();
}

void TargetItemDisplayer_Move::StartMove() {
    const auto move = [this, start = itemGraphic->Position(), scale = itemGraphic->LocalScale(),
                       startTime = Time::Now()](float share) {
        // The target is read at each step, so the item follows one that moves. The size below goes
        // by seconds since the start, not by the share of the way.
        itemGraphic->SetPosition(Math::Lerp(start, targetPoint->Position(), share));
        itemGraphic->SetLocalScale(scale * sizeCurve.Evaluate(Time::Now() - startTime));
    };
    AnimationCurveRunner::Run(*this, moveCurve, move, [this] { Arrive(); });
}

void TargetItemDisplayer_Move::Arrive() {
    callBack();
    itemGraphic->SetActive(false);
    if (moveFinishAudio) {
        moveFinishAudio->Play_Flat();
    }
}

}  // namespace HelpLevels
