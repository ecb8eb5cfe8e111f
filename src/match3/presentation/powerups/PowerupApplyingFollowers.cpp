/*
 * Carries a powerup's real and pretended firing over to its looks. Each follower subscribes in
 * Follow and removes its handlers in Unfollow. The animator and the mask manager keep the two
 * flags apart and act when either is set, so the end of one does not cancel the other;
 * PowerupOnApplyEvent listens to the real flag alone.
 */
#include "match3/presentation/powerups/PowerupApplyingFollowers.hpp"

#include "framework/helpers/MaskInteractionSetter.hpp"
#include "platform/animation/Animator.hpp"

void PowerupItemGraphicApplyingAnimator::SetApplying(bool applying) {
    _applying = applying;
    SetApplying_Internal(_applying || _fakeApplying);
}

void PowerupItemGraphicApplyingAnimator::SetFakeApplying(bool fakeApplying) {
    _fakeApplying = fakeApplying;
    SetApplying_Internal(_applying || _fakeApplying);
}

void PowerupItemGraphicApplyingAnimator::Follow(PowerupItem& powerup) {
    // The event reports later changes, so a powerup that is already firing has to be picked up
    // here.
    SetApplying(powerup.IsApplying());
    powerup.IsApplyingChanged.Add(*this, &PowerupItemGraphicApplyingAnimator::SetApplying);
    powerup.IsFakeApplyingChanged.Add(*this, &PowerupItemGraphicApplyingAnimator::SetFakeApplying);
}

void PowerupItemGraphicApplyingAnimator::Unfollow(PowerupItem& powerup) {
    powerup.IsApplyingChanged.RemoveAll(*this);
    powerup.IsFakeApplyingChanged.RemoveAll(*this);
}

void PowerupItemGraphicApplyingAnimator_AnimatorBool::SetApplying_Internal(bool applying) {
    animator->SetBool(parameter, applying);
}

void PowerupItemMaskInteractionManager::HandleCreated() {
    GridContentGraphicFollower::HandleCreated();
    maskInteractionSetter = Object().Get<MaskInteractionSetter>();
    // Read at creation, before SetFlags can put None in its place; this is the value that returns
    // when both flags are off.
    restingInteraction_ = maskInteractionSetter->MaskInteraction();
}

void PowerupItemMaskInteractionManager::Follow(PowerupItem& powerup) {
    // Each handler replaces its own flag and passes the other one on as last stored.
    powerup.IsApplyingChanged.Add(*this, [this](bool isOn) { SetFlags(isOn, fakeApplying); });
    powerup.IsFakeApplyingChanged.Add(*this, [this](bool isOn) { SetFlags(applying, isOn); });
}

void PowerupItemMaskInteractionManager::Unfollow(PowerupItem& powerup) {
    powerup.IsApplyingChanged.RemoveAll(*this);
    powerup.IsFakeApplyingChanged.RemoveAll(*this);
}

void PowerupItemMaskInteractionManager::SetFlags(bool isApplying, bool isFakeApplying) {
    applying = isApplying;
    fakeApplying = isFakeApplying;
    maskInteractionSetter->SetMaskInteraction(applying || fakeApplying ? MaskInteraction::None : restingInteraction_);
}

void PowerupOnApplyEvent::Activate(bool active) {
    if (active != isActive) {
        // Repeats raise nothing, and neither does a first call with false, as isActive starts out
        // false. With isReverse set, a start (true) is raised as false.
        ApplyEvent.Raise(active != isReverse);
    }
    isActive = active;
}

void PowerupOnApplyEvent::Follow(PowerupItem& powerup) {
    Activate(powerup.IsApplying());
    powerup.IsApplyingChanged.Add(*this, &PowerupOnApplyEvent::Activate);
}

void PowerupOnApplyEvent::Unfollow(PowerupItem& powerup) {
    powerup.IsApplyingChanged.RemoveAll(*this);
}
