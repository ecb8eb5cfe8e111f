/*
 * Turns a cauldron's events into animator triggers and inspector events. AnimateSpawn parks its
 * callback until the animation's default event calls it.
 */
#include "match3/presentation/obstacles/CauldronGraphic.hpp"

#include "framework/helpers/AnimationEventListener.hpp"
#include "platform/animation/Animator.hpp"

void CauldronGraphic::HandleCreated() {
    if (animationEventListener) {
        animationEventListener->defaultEvent.Add(*this, &CauldronGraphic::OnAnimationDefaultEvent);
    }
}

void CauldronGraphic::Apply_Internal(Cauldron& cauldron) {
    Listen(cauldron.StateChanged, &CauldronGraphic::OnStateChanged);
    Listen(cauldron.Hit, &CauldronGraphic::OnHit);
    Listen(Cauldron::SpawnedEnough, &CauldronGraphic::OnSpawnedEnough);
    OnStateChanged(cauldron, cauldron.CurrentState());
    // The event belongs to the class, not to one cauldron, and may have been raised before this
    // graphic was applied, so it is caught up here.
    if (Cauldron::HasSpawnedEnough()) {
        OnSpawnedEnough();
    }
}

void CauldronGraphic::AnimateSpawn(Action whenFinished) {
    // Without a listener the trigger is still set, but nothing would report the moment of the
    // spawn, so the callback runs at once.
    if (TrySetTrigger(spawnParameter) && animationEventListener) {
        onFinished = std::move(whenFinished);
    } else if (whenFinished) {
        whenFinished();
    }
}

void CauldronGraphic::OnStateChanged(Cauldron& cauldron, int state) {
    // A negative state, or one beyond the list, raises nothing.
    if (cauldron.CurrentState() >= 0 && Lists::HasIndex(stateChangedEventHandlers, state)) {
        stateChangedEventHandlers[state].Raise();
    }
}

void CauldronGraphic::OnHit() {
    TrySetTrigger(hitParameter);
}

void CauldronGraphic::OnSpawnedEnough() {
    TrySetTrigger(closeParameter);
    onSpawnedEnough.Raise();
}

void CauldronGraphic::OnAnimationDefaultEvent() {
    if (onFinished) {
        onFinished();
    }
}

bool CauldronGraphic::TrySetTrigger(const std::string& name) {
    if (!animator || name.empty()) {
        return false;
    }
    animator->SetTrigger(name);
    return true;
}
