#include "kit/health/HealthIndicator.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Image.hpp"

namespace Kit {

void HealthIndicator::HandleCreated() {
    MyRectTransform = &Object().Rect();
}

void HealthIndicator::SetFill(float fillAmount, bool animate) {
    if (!animate) {
        fillImage->fillAmount = fillAmount;
        fillImage_delayed->fillAmount = fillAmount;
        return;
    }
    const float shown = fillImage->fillAmount;
    if (shown == fillAmount) {
        return;
    }
    DelayedFillRoutine.Stop();
    fillImage->fillAmount = fillAmount;
    if (fillAmount > shown) {
        fillImage_delayed->fillAmount = fillAmount;
        return;
    }
    // A second hit before the drain is over starts it again from the level that the first hit left.
    fillImage_delayed->fillAmount = shown;
    DelayedFillRoutine = StartRoutine(DelayedFill());
    if (decreaseIndicator) {
        UiRect& marker = decreaseIndicator->Rect();
        marker.SetAnchors({fillAmount, marker.AnchorMin().y}, {fillAmount, marker.AnchorMax().y});
    }
    if (decreaseIndicatorAnimator) {
        decreaseIndicatorAnimator->SetTrigger(kAnimateTrigger);
    }
}

Routine HealthIndicator::DelayedFill() {
    co_await RealSeconds(delay);
    float velocity = 0;
    // The main bar may move again while the second one drains, so it is read afresh each frame.
    while (fillImage_delayed->fillAmount != fillImage->fillAmount) {
        fillImage_delayed->fillAmount = Math::SettleTowards(fillImage_delayed->fillAmount, fillImage->fillAmount,
                                                            velocity, duration, Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace Kit
