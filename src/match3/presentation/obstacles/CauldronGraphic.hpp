#pragma once

#include "match3/obstacles/Cauldron.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class AnimationEventListener;
class Animator;

class CauldronGraphic final : public ObstacleGraphic<Cauldron> {
public:
    Ref<Animator> animator;
    // The names of the animator's triggers.
    std::string spawnParameter;
    std::string hitParameter;
    std::string closeParameter;
    /// Its default event is the moment of the spawn animation at which the pieces leave.
    Ref<AnimationEventListener> animationEventListener;
    /// One for each state of the cauldron.
    std::vector<Event<>> stateChangedEventHandlers;
    Event<> onSpawnedEnough;

    /// Calls back at once when it cannot animate.
    void AnimateSpawn(Action whenFinished);

    void HandleCreated() override;

private:
    void Apply_Internal(Cauldron& cauldron) override;
    void OnStateChanged(Cauldron& cauldron, int state);
    void OnHit();
    void OnSpawnedEnough();
    void OnAnimationDefaultEvent();
    bool TrySetTrigger(const std::string& name);

    Action onFinished;
};
