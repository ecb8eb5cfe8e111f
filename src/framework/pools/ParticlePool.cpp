/*
 * Takes an instance from the template's pool, places it, plays it and gives it back when its timer
 * or a caller ends it. `CountDown` schedules `Finish`, which stops the particles before it returns
 * the instance.
 */
#include "framework/pools/ParticlePool.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "platform/particles/ParticleSystem.hpp"

ParticlePool& ParticlePool::Play(Vector3 pos, float size, bool Auto) {
    if (!pool) {
        pool = Pool::GetPool(*this);
    }
    auto& instance = Get<ParticlePool>(true);
    instance.Object().SetLocalScale(size);
    instance.Object().SetLocalPosition(pos);
    instance.Particle->Play();
    if (Auto) {
        instance.CountDown();
    }
    return instance;
}

void ParticlePool::PlayOneTimeUse() {
    CountDown();
    Particle->Play();
}

void ParticlePool::CountDown() {
    // A second call replaces the pending timer, so the full `ParticleDuration` starts again and
    // `Finish` runs once.
    countDown_.Stop();
    // On the persistent host, so that an effect whose parent is deactivated meanwhile still comes back.
    countDown_ = RoutineRunner::Instance().RunAfter(ParticleDuration, [self = Ref<ParticlePool>(*this)] {
        // The instance may be destroyed before the timer fires, since the timer does not live on
        // it.
        if (self) {
            self->Finish();
        }
    });
}

void ParticlePool::Finish() {
    countDown_.Stop();
    Particle->Stop();
    ReturnToPool();
}

void ParticlePool::Attach(SceneObject& target) {
    Object().SetParent(target);
    Object().SetLocalPosition({});
    Object().SetLocalRotation({});
    Object().SetLocalScale(1);
}

void ParticlePool::SetForward(Vector3 Direction) {
    Object().SetRotation(Math::LookRotation(Direction));
}
