/*
 * Shows a zap bomb's progress with batteries, grouped by colour, and a timer. Each cleared group
 * drains one battery and moves the timer hand on from where it stands. Enabling puts both back to
 * their start, and a separate routine plays the arrival animation and its particle.
 */
#include "match3/presentation/obstacles/ZapBombGraphic.hpp"

#include "framework/helpers/AnimationEventListener.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/routines/OverTime.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

float ZapBombBatteryGraphic::Height() const {
    return spriteRenderer->size.y;
}

void ZapBombBatteryGraphic::SetHeight(float height) {
    spriteRenderer->size.y = height;
}

void ZapBombBatteryGraphic::HandleEnabled() {
    SetHeight(startHeight);
    isAtStartHeight_ = true;
}

void ZapBombBatteryGraphic::GoToTargetHeight() {
    if (heightRoutine_.IsRunning()) {
        return;
    }
    // Lowered at once, not when the routine ends, so that another group cleared meanwhile takes
    // the next battery.
    isAtStartHeight_ = false;
    heightRoutine_ = StartRoutine(OverTime(duration, [this](float time) {
        // Unclamped, so the curve may carry the height past its target and back.
        SetHeight(Math::LerpUnclamped(startHeight, targetHeight, curve.Evaluate(time)));
    }));
}

void ZapBombGraphic::HandleEnabled() {
    SetTimerProgress(0);
    timer->SetLocalScale(1);
}

void ZapBombGraphic::Apply_Internal(ZapBomb& bomb) {
    zapBomb = bomb;
    Listen(bomb.ColorGroupCleared, &ZapBombGraphic::ColorGroupClearedEventHandler);
}

void ZapBombGraphic::Unapply_Internal(ZapBomb& bomb) {
    ObstacleGraphic::Unapply_Internal(bomb);
    // Afterwards an arrival routine that is still waiting finds no bomb and spawns no particle.
    zapBomb = nullptr;
}

void ZapBombGraphic::ColorGroupClearedEventHandler(ZapBomb& bomb, Match3::ColorMask color) {
    const int colorIndex = Match3::ColorUtility::GetColorIndex(color);
    if (!Lists::HasIndex(colorGroupGraphics, colorIndex)) {
        return;
    }
    const ColorGroupGraphic& batteries = colorGroupGraphics[colorIndex];
    // Takes the first battery of the colour that has not begun to drain. If there is none, the
    // timer still moves.
    const auto full = std::ranges::find_if(batteries, [](const auto& battery) { return battery->IsAtStartHeight(); });
    if (full != batteries.end()) {
        (*full)->GoToTargetHeight();
    }
    // The cleared share of the slots: with 3 pending out of 4, it would be 0.25. The cast keeps
    // the division from dropping its fraction.
    AnimateTimer(1 - static_cast<float>(bomb.PendingColorGroups().size()) / ZapBomb::kSlotCount);
}

void ZapBombGraphic::AnimateTimer(float targetProgress) {
    // Starts from the progress shown now, so a clear in the middle of a turn carries the hand on
    // without a jump.
    RestartRoutine(timerRoutine_,
                   OverTime(timerHandDuration, [this, start = timerProgress_, targetProgress](float time) {
                       SetTimerProgress(Math::LerpUnclamped(start, targetProgress, timerHandCurve.Evaluate(time)));
                       timer->SetLocalScale(timerScaleCurve.Evaluate(time));
                   }));
}

void ZapBombGraphic::SetTimerProgress(float progress) {
    timerProgress_ = progress;
    timerHand->SetLocalRotation(Math::Euler(Math::Lerp(timerHandStartEuler, timerHandFinishEuler, progress)));
    // The fill is set in degrees: a progress of 0.25 gives 90.
    timerFillRenderer->OwnMaterial().SetFloat("_RadialClip", progress * 360);
}

Routine ZapBombGraphic::AnimateApply() {
    // Without the animator, the parameter or the listener there is nothing to wait for, and the
    // particle comes at once.
    if (applyAnimator && !applyParameter.empty() && applyAnimationEventListener) {
        const Ref<ZapBombGraphic> self = this;
        bool isFinished = false;
        SubscriptionScope scope;
        // Added before the trigger, so that an early event is not missed. The scope ties the
        // listener to this routine, whose local flag it writes.
        applyAnimationEventListener->defaultEvent.Add(scope, [&isFinished] { isFinished = true; });
        applyAnimator->SetTrigger(applyParameter);
        // The graphic may be destroyed or disabled during the wait, so it is tested before its
        // members are used. Disabling ends the wait too, as the event might then never come.
        co_await While([&] { return self && self->IsActiveAndEnabled() && !isFinished; });
        // An animation that was cut short gives no particle.
        if (!self || !isFinished) {
            co_return;
        }
    }
    if (applyParticleTemplate && zapBomb) {
        // A bomb that is not in a cell has its object's position used instead of its centre.
        applyParticleTemplate->Create(zapBomb->GridCell() ? zapBomb->Center() : zapBomb->Object().Position());
    }
}
