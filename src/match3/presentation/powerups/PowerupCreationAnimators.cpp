/*
 * Turns a powerup's creation events into animation. The base followers handle the subscriptions
 * and call a virtual hook, which the subclasses fill with an animator trigger or, after a match,
 * with a flash of the sprite's hit effect. The flash is a routine that lifts the powerup on top of
 * the others and undoes its changes however it ends.
 */
#include "match3/presentation/powerups/PowerupCreationAnimators.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

void PowerupItemGraphicCreatedAsStartPowerupAnimator::Follow(PowerupItem& powerup) {
    powerup.CreatedAsStartPowerup.Add(*this, [this] { AnimateCreatedAsStartPowerup(); });
}

void PowerupItemGraphicCreatedAsStartPowerupAnimator::Unfollow(PowerupItem& powerup) {
    powerup.CreatedAsStartPowerup.RemoveAll(*this);
}

void PowerupItemGraphicCreatedAsStartPowerupAnimator_AnimatorTrigger::AnimateCreatedAsStartPowerup() {
    animator->SetTrigger(trigger);
}

void PowerupItemGraphicCreatedFromMatchAnimator::Follow(PowerupItem& powerup) {
    powerup.CreatedFromMatch.Add(*this, [this] { AnimateCreatedFromMatch(); });
}

void PowerupItemGraphicCreatedFromMatchAnimator::Unfollow(PowerupItem& powerup) {
    powerup.CreatedFromMatch.RemoveAll(*this);
}

void PowerupItemGraphicCreatedFromMatchAnimator_AnimatorTrigger::AnimateCreatedFromMatch() {
    animator->SetTrigger(trigger);
}

Routine PowerupItemGraphicCreatedFromMatchAnimator_FakeHighlight::Flash() {
    const Ref<PowerupItem> powerup = Object().FindInParents<PowerupItem>();
    MaterialProperties& look = spriteRenderer->overrides;

    // The powerup may go back to its pool in mid-flash, and must not come out of it tinted.
    const ScopeExit restore([this, powerup, ownColor = look.GetColor(Property::kHitEffectColor)] {
        // An inactive powerup does not count as firing, so one that went back to its pool is still
        // taken off the top.
        const bool isFiring = powerup && powerup->IsApplying() && powerup->Object().IsActiveSelf();
        // One that was set off meanwhile stays on top, and comes down by itself.
        if (powerup && !isFiring) {
            powerup->SetOnTop(false);
        }
        // Goes through the reference again instead of using look, which would dangle if the
        // renderer had gone.
        if (spriteRenderer) {
            spriteRenderer->overrides.SetFloat(Property::kHitEffectBlend, 0);
            spriteRenderer->overrides.SetColor(Property::kHitEffectColor, ownColor);
        }
    });

    // The guard above has to exist by now: it recorded the sprite's own colour, which the next
    // step overwrites.
    powerup->SetOnTop(true);
    look.SetColor(Property::kHitEffectColor, color);
    const float startTime = Time::Now();
    while (powerup->Highlight() <= 0) {
        // With a duration of 0.4 s, the curve is read at 0.25 after 0.1 s.
        const float progress = Math::Progress(Time::Now() - startTime, duration);
        look.SetFloat(Property::kHitEffectBlend, curve.Evaluate(progress));
        if (progress >= 1) {
            break;
        }
        co_await NextFrame();
    }
}
