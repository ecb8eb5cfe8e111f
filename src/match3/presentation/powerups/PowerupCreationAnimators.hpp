#pragma once

#include "match3/powerups/PowerupItem.hpp"
#include "match3/presentation/graphics/GridContentGraphic.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Color.hpp"

class Animator;
class SpriteRenderer;

/// Reacts when its powerup is placed before the level begins.
class PowerupItemGraphicCreatedAsStartPowerupAnimator : public GridContentGraphicFollower<PowerupItem> {
protected:
    virtual void AnimateCreatedAsStartPowerup() = 0;

private:
    void Follow(PowerupItem& powerup) final;
    void Unfollow(PowerupItem& powerup) final;
};

class PowerupItemGraphicCreatedAsStartPowerupAnimator_AnimatorTrigger final
    : public PowerupItemGraphicCreatedAsStartPowerupAnimator {
public:
    Ref<Animator> animator;
    std::string trigger;

private:
    void AnimateCreatedAsStartPowerup() override;
};

/// Reacts when pieces have become its powerup.
class PowerupItemGraphicCreatedFromMatchAnimator : public GridContentGraphicFollower<PowerupItem> {
protected:
    virtual void AnimateCreatedFromMatch() = 0;

private:
    void Follow(PowerupItem& powerup) final;
    void Unfollow(PowerupItem& powerup) final;
};

class PowerupItemGraphicCreatedFromMatchAnimator_AnimatorTrigger final
    : public PowerupItemGraphicCreatedFromMatchAnimator {
public:
    Ref<Animator> animator;
    std::string trigger;

private:
    void AnimateCreatedFromMatch() override;
};

/// Flashes the new powerup above its neighbours. A real highlight cuts the flash short.
class PowerupItemGraphicCreatedFromMatchAnimator_FakeHighlight final
    : public PowerupItemGraphicCreatedFromMatchAnimator {
public:
    Color color;
    float duration = 0;
    /// The strength of the flash, over time from 0 to 1.
    AnimationCurve curve;
    Ref<SpriteRenderer> spriteRenderer;

private:
    void AnimateCreatedFromMatch() override { RestartRoutine(flash_, Flash()); }
    Routine Flash();

    RoutineHandle flash_;
};
