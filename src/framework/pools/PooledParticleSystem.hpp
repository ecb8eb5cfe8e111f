#pragma once

#include "framework/pools/PooledComponent.hpp"

class ParticleSystem;

/// A pooled particle effect. Call `Create` on the template. Creating does not start the particles: the template plays
/// on activation, and deactivates itself when it is over.
class PooledParticleSystem : public PooledComponent {
public:
    /// Tells that the instance has gone back to its pool.
    Event<PooledParticleSystem&> Disabled;

    ParticleSystem& MyParticleSystem() const { return *particleSystem_; }

    PooledParticleSystem& Create();
    PooledParticleSystem& Create(Vector3 position);
    PooledParticleSystem& Create(Vector3 position, Quaternion rotation);
    PooledParticleSystem& Create(const SceneObject& position);
    PooledParticleSystem& Create_Rotation(const SceneObject& positionAndRotation);
    PooledParticleSystem& Create_Parented(SceneObject& parent);

    // For action lists.
    void Create_Void(Ref<SceneObject> position) { Create(*position); }
    void Create_Rotation_Void(Ref<SceneObject> positionAndRotation) { Create_Rotation(*positionAndRotation); }
    void Create_Parented_Void(Ref<SceneObject> parent) { Create_Parented(*parent); }

    void HandleCreated() override;
    void HandleDisabled() override;

private:
    PooledParticleSystem& Cleared();

    Ref<ParticleSystem> particleSystem_;
};

/// Lets an action list set off a pooled particle effect.
class PooledParticleSpawner : public Component {
public:
    Ref<PooledParticleSystem> particleTemplate;

    void SpawnAtPosition(Vector3 worldPosition) { particleTemplate->Create().Object().SetPosition(worldPosition); }
    void SpawnAtSelf() { SpawnAtPosition(Object().Position()); }
};
