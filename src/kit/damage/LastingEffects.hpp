#pragma once

#include "kit/damage/IBurnable.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/damage/IFreezable.hpp"
#include "kit/damage/IStunnable.hpp"
#include "platform/core/Routine.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::Navigation {
class Movement;
}

namespace DrelkAssets::DamageableSystem {

/// What burning and freezing share: damage dealt to the damageable of their object bit by bit over a while, any
/// number of times at once, under one flag that is up while at least one of them runs.
class LastingDamage : public Component {
public:
    Ref<IDamageable> damageable;

    void HandleCreated() override;
    /// Counts every running effect out at once. Their routines go on while the object stays active, but no longer
    /// count: they were counted out here.
    void HandleDisabled() override;

protected:
    bool IsOn() const { return isOn_; }
    int ActiveCount() const { return activeCount_; }
    void SetIsOn(bool isOn);
    void SetActiveCount(int count);
    /// Starts one effect when the component may and the effect would deal anything.
    void TryStart(float duration, float damagePerSecond, bool isCritical, bool isProgressClamped);

    Event<> started_;
    Event<> finished_;

private:
    Routine Run(float duration, float damagePerSecond, bool isCritical, bool isProgressClamped);

    bool isOn_ = false;
    int activeCount_ = 0;
    /// Grows with every disable, so that an effect can tell whether it was counted out since it began.
    int resets_ = 0;
};

/// Sets its object burning: every burn deals its damage a little each frame, as time passes, and burns add up. The
/// last frame of a burn may deal a little more than the burn's whole, for the part of the frame past its end.
class Burnable_Default : public LastingDamage, public IBurnable {
public:
    Event<>& BurningStarted() override { return started_; }
    Event<>& BurningFinished() override { return finished_; }
    bool IsBurning() const override { return IsOn(); }
    int ActiveBurnCount() const { return ActiveCount(); }
    void Burn(float duration, float damagePerSecond, bool isCritical) override;
};

/// Freezes its object: like burning, but a freeze deals exactly its whole, and it stuns the object for at least its
/// duration where the object can be stunned.
class Freezable_Default : public LastingDamage, public IFreezable {
public:
    Ref<IStunnable> stunnable;

    void HandleCreated() override;

    Event<>& FreezingStarted() override { return started_; }
    Event<>& FreezingFinished() override { return finished_; }
    bool IsFreezing() const override { return IsOn(); }
    int ActiveFreezeCount() const { return ActiveCount(); }
    void Freeze(float duration, float damagePerSecond, bool isCritical) override;
};

/// Stops its object's movement while stunned. Stuns add up, and wear off with game time.
class Stunnable_Default : public Component, public IStunnable {
public:
    Ref<Navigation::Movement> movement;

    void HandleCreated() override;
    void HandleFrame() override;
    void HandleDisabled() override;

    Event<>& StunStarted() override { return stunStarted_; }
    Event<>& StunFinished() override { return stunFinished_; }
    bool IsStunned() const override { return isStunned_; }
    float Duration() const override { return duration_; }
    /// A negative duration is none.
    void SetDuration(float value);
    void Stun(float duration) override;

private:
    void SetIsStunned(bool isStunned);

    Event<> stunStarted_;
    Event<> stunFinished_;
    float duration_ = 0;
    bool isStunned_ = false;
};

}  // namespace DrelkAssets::DamageableSystem
