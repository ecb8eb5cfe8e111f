/*
 * Runs each burn or freeze as a routine of its own that deals damage frame by frame, and keeps a
 * stun as one countdown of seconds. The effects of one component share a count, and its started
 * and finished events are raised only when that count leaves or returns to zero. A freeze also
 * tops up the stun of its object, which in turn drives the movement's speed ratio.
 */
#include "kit/damage/LastingEffects.hpp"

#include "kit/movement/Movement.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"

#include <algorithm>

namespace DrelkAssets::DamageableSystem {

void LastingDamage::HandleCreated() {
    damageable = Object().Find<IDamageable>();
}

void LastingDamage::HandleDisabled() {
    // Routines begun before this hold the old number and so skip their own countdown. Otherwise an
    // old burn that ends after a new one began would take the count from 1 to 0 and report the
    // finish too early.
    ++resets_;
    SetActiveCount(0);
}

void LastingDamage::SetIsOn(bool isOn) {
    if (isOn == isOn_) {
        return;
    }
    // Set before the event, so that handlers read the new state.
    isOn_ = isOn;
    (isOn ? started_ : finished_).Raise();
}

void LastingDamage::SetActiveCount(int count) {
    activeCount_ = count;
    SetIsOn(count > 0);
}

void LastingDamage::TryStart(float duration, float damagePerSecond, bool isCritical, bool isProgressClamped) {
    if (IsActiveAndEnabled() && duration > 0 && damagePerSecond > 0) {
        StartRoutine(Run(duration, damagePerSecond, isCritical, isProgressClamped));
    }
}

Routine LastingDamage::Run(float duration, float damagePerSecond, bool isCritical, bool isProgressClamped) {
    // Taken before counting in, as a handler of the start may already disable us.
    const int round = resets_;
    SetActiveCount(activeCount_ + 1);
    const float total = duration * damagePerSecond;
    float applied = 0;
    const float start = Time::Now();
    // The first step comes at once, with nothing yet to deal; the fallen take no more.
    while (damageable && damageable->Health() > 0) {
        float progress = (Time::Now() - start) / duration;
        if (isProgressClamped) {
            progress = std::min(progress, 1.0f);
        }
        // What is due so far, not this frame's share: 2 seconds at 10 make a total of 20, so 5 is
        // due after 0.5 seconds and 8 after 0.8, and that second step deals 3.
        const float newlyApplied = progress * total;
        damageable->Damage(newlyApplied - applied, isCritical);
        applied = newlyApplied;
        if (progress >= 1) {
            break;
        }
        co_await NextFrame();
    }
    // Also reached when the target died or is gone, so an effect cut short still counts itself
    // out.
    if (resets_ == round) {
        SetActiveCount(activeCount_ - 1);
    }
}

void Burnable_Default::Burn(float duration, float damagePerSecond, bool isCritical) {
    TryStart(duration, damagePerSecond, isCritical, /*isProgressClamped=*/false);
}

void Freezable_Default::HandleCreated() {
    LastingDamage::HandleCreated();
    stunnable = Object().Find<IStunnable>();
}

void Freezable_Default::Freeze(float duration, float damagePerSecond, bool isCritical) {
    // Tested here as well as in `TryStart`, so that a refused freeze does not stun either.
    if (!IsActiveAndEnabled() || duration <= 0 || damagePerSecond <= 0) {
        return;
    }
    // The stun left becomes the freeze's length, unless more of it is left already.
    if (IStunnable* stun = stunnable.Get(); stun && stun->Duration() < duration) {
        // With 2 seconds left, a freeze of 5 adds 3.
        stun->Stun(duration - stun->Duration());
    }
    TryStart(duration, damagePerSecond, isCritical, /*isProgressClamped=*/true);
}

void Stunnable_Default::HandleCreated() {
    movement = Object().Find<Navigation::Movement>();
}

void Stunnable_Default::HandleFrame() {
    if (duration_ > 0) {
        duration_ = std::max(0.0f, duration_ - Time::Delta());
        SetIsStunned(duration_ > 0);
    }
}

void Stunnable_Default::HandleDisabled() {
    duration_ = 0;
    SetIsStunned(false);
}

void Stunnable_Default::SetDuration(float value) {
    duration_ = std::max(0.0f, value);
    SetIsStunned(duration_ > 0);
}

void Stunnable_Default::Stun(float duration) {
    duration_ = std::max(0.0f, duration_ + duration);
    SetIsStunned(duration_ > 0);
}

void Stunnable_Default::SetIsStunned(bool isStunned) {
    // Lengthening a running stun stops here, without a second start event.
    if (isStunned == isStunned_) {
        return;
    }
    isStunned_ = isStunned;
    if (Navigation::Movement* walker = movement.Get()) {
        walker->SetLinearSpeedRatio(isStunned ? 0 : 1);
    }
    (isStunned ? stunStarted_ : stunFinished_).Raise();
}

}  // namespace DrelkAssets::DamageableSystem
