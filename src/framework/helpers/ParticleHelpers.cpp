#include "framework/helpers/ParticleHelpers.hpp"

#include "platform/particles/ParticleSystem.hpp"

namespace {

constexpr int kSeedCount = 1000;

}  // namespace

void DistortionPSSafeGuard::HandleCreated() {
    ps = Object().Get<ParticleSystem>();
    rend = ps->GetRenderer();
}

void DistortionPSSafeGuard::FollowSystem() {
    if (ps->IsPlaying() != playing) {
        playing = !playing;
        rend->SetEnabled(playing);
    }
}

void ParticleSystemSeedSyncer::Set() {
    const int seed = Random::Cosmetic().Range(0, kSeedCount);
    for (const Ref<ParticleSystem>& system : particleSystems) {
        system->StopAndClear();
        system->randomSeed = seed;
        if (system->settings.playOnEnable) {
            system->Play();
        }
    }
}

void ParticleSystemSeedSyncer::HandleCreated() {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        system->StopAndClear();
        system->randomSeed = system->randomSeed.value_or(0);
    }
    if (setWhenCreated) {
        Set();
    }
}

void ParticleSystemSeedSyncer::HandleStarted() {
    if (setAtStart) {
        Set();
    }
}

void ParticleSystemSeedSyncer::HandleEnabled() {
    if (setWhenEnabled) {
        Set();
    }
}
