/*
 * Wraps the use of one effects entry in a null check, so callers can pass entries straight from
 * the table without testing them.
 */
#include "match3/engine/effects/FxProvider.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/haptics/ScriptableVibrationProperties.hpp"
#include "framework/pools/PooledParticleSystem.hpp"

namespace Fx {

void Play(const FxProvider::Sound& sound) {
    if (sound) {
        sound->Play_Flat();
    }
}

void Vibrate(const FxProvider::Vibration& vibration) {
    if (vibration) {
        vibration->Vibrate();
    }
}

// The result is null when the entry is unset, so a caller that goes on to use the particle must
// check it first.
PooledParticleSystem* SpawnAt(const FxProvider::Particle& particle, const SceneObject& pose) {
    return particle ? &particle->Create_Rotation(pose) : nullptr;
}

PooledParticleSystem* SpawnOn(const FxProvider::Particle& particle, SceneObject& parent) {
    if (!particle) {
        return nullptr;
    }
    PooledParticleSystem& instance = particle->Create_Parented(parent);
    // Otherwise it would keep whatever scale its last parent happened to have.
    instance.Object().SetLocalScale(particle->Object().LocalScale());
    return &instance;
}

}  // namespace Fx
