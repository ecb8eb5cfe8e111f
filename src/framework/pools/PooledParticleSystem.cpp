/*
 * Hands out pooled particle effects at a given pose and reports when they go back. The `Create`
 * overloads build on one another, and each step that moves or turns the instance ends in
 * `Cleared`. `Create_Parented` attaches the instance last.
 */
#include "framework/pools/PooledParticleSystem.hpp"

#include "platform/particles/ParticleSystem.hpp"

void PooledParticleSystem::HandleCreated() {
    particleSystem_ = Object().Find<ParticleSystem>();
}

void PooledParticleSystem::HandleDisabled() {
    // The base comes first because it may switch the object off. `Disabled` is then raised only
    // for an instance that really went back, not for one that merely lost an active parent.
    PooledComponent::HandleDisabled();
    if (!Object().IsActiveSelf()) {
        Disabled.Raise(*this);
    }
}

PooledParticleSystem& PooledParticleSystem::Create() {
    return Get<PooledParticleSystem>(true).Cleared();
}

PooledParticleSystem& PooledParticleSystem::Create(Vector3 position) {
    PooledParticleSystem& instance = Create();
    instance.Object().SetPosition(position);
    // The instance was activated at its old position, so particles emitted there are removed after
    // the move. With a rotation, `Clear` runs three times in all.
    return instance.Cleared();
}

PooledParticleSystem& PooledParticleSystem::Create(Vector3 position, Quaternion rotation) {
    PooledParticleSystem& instance = Create(position);
    instance.Object().SetRotation(rotation);
    return instance.Cleared();
}

PooledParticleSystem& PooledParticleSystem::Create(const SceneObject& position) {
    return Create(position.Position());
}

PooledParticleSystem& PooledParticleSystem::Create_Rotation(const SceneObject& positionAndRotation) {
    return Create(positionAndRotation.Position(), positionAndRotation.Rotation());
}

PooledParticleSystem& PooledParticleSystem::Create_Parented(SceneObject& parent) {
    PooledParticleSystem& instance = Create_Rotation(parent);
    // The instance already has the parent's world position and rotation, and keeps them when it is
    // attached.
    instance.Object().SetParent(parent, Keep::WorldPose);
    return instance;
}

PooledParticleSystem& PooledParticleSystem::Cleared() {
    MyParticleSystem().Clear();
    return *this;
}
