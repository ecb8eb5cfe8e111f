#pragma once

#include "framework/pools/PooledComponent.hpp"

class ParticleSystem;

/// A pooled particle effect that times itself. It goes back through `Finish` rather than by being deactivated, and
/// stays active while it waits in the pool.
class ParticlePool : public PooledComponent {
public:
    Ref<ParticleSystem> Particle;
    float ParticleDuration = 0;

    /// Called on the template. With `Auto` the instance finishes by itself.
    ParticlePool& Play(Vector3 pos, float size, bool Auto);

    void PlayOneTimeUse();
    void CountDown();
    void Finish();
    void Attach(SceneObject& target);
    void SetForward(Vector3 Direction);

    void ObjectInitiated() override { ReturnToPool(); }
    void HandleDisabled() override {}

private:
    Ref<Pool> pool;
    RoutineHandle countDown_;
};
