/*
 * Plays a tapping hand through two animator flags and drops a pooled ripple when the animation
 * reports the touch. The tap routine changes the flags, then waits on IsAnimating until the hand
 * has settled before it goes on.
 */
#include "framework/tutorial/TutorialHand.hpp"

#include "framework/helpers/AnimationEventListener.hpp"
#include "platform/animation/Animator.hpp"

namespace DrelkAssets::Tutorial {

TutorialHandRipple& TutorialHandRipple::Create(const TutorialHand& hand) {
    auto& ripple = Get<TutorialHandRipple>(hand.RippleParent(), true);
    ripple.Object().SetPosition(hand.Object().Position());
    ripple.Object().SetLocalScale(1);
    return ripple;
}

void TutorialHand::HandleCreated() {
    // The ripple starts at the hand's position at that moment and does not follow it by itself.
    clickedAnimationEventListener->defaultEvent.Add(*this, [this] { rippleTemplate->Create(*this); });
}

void TutorialHand::SetIsShown(bool isShown) {
    _isShown = isShown;
    SetFlag(isShownAnimatorParameter, isShown);
}

void TutorialHand::SetClick(bool click) {
    _click = click;
    SetFlag(clickAnimatorParameter, click);
}

void TutorialHand::SetFlag(const std::string& parameter, bool value) {
    animator->SetBool(parameter, value);
    // The clock gives one value throughout a frame, which the equality test in IsAnimating relies
    // on. Without this stamp a wait begun right after a change could end at once.
    lastAnimatorChangeTime = Time::PreciseRealNow();
}

bool TutorialHand::IsAnimating() const {
    // The animator has not yet seen a change made in this frame.
    return lastAnimatorChangeTime == Time::PreciseRealNow() || animator->IsInTransition(0) ||
           animator->IsInTransition(1) || animator->NormalizedTime(1) < 1;
}

Routine TutorialHandClickAnimator::TapForever() {
    const auto isAnimating = [this] { return tutorialHand->IsAnimating(); };
    while (true) {
        tutorialHand->SetIsShown(true);
        tutorialHand->SetClick(true);
        co_await While(isAnimating);
        if (holdDuration > 0) {
            co_await RealSeconds(holdDuration);
        }
        tutorialHand->SetIsShown(false);
        tutorialHand->SetClick(false);
        co_await While(isAnimating);
    }
}

}  // namespace DrelkAssets::Tutorial
