#pragma once

#include "platform/scene/Component.hpp"

class ParticleRenderer;
class ParticleSystem;

/// Keeps the renderer of a costly particle system switched off while the system is not playing.
class DistortionPSSafeGuard : public Component {
public:
    void HandleCreated() override;
    void HandleEnabled() override { FollowSystem(); }
    void HandleFrame() override { FollowSystem(); }

private:
    void FollowSystem();

    bool playing = false;
    Ref<ParticleSystem> ps;
    Ref<ParticleRenderer> rend;
};

/// Gives particle systems one seed, so that layers of an effect (shards and their shadows) fly alike.
class ParticleSystemSeedSyncer : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
    bool setWhenCreated = false;
    bool setAtStart = false;
    bool setWhenEnabled = false;

    /// Draws a new seed, and starts over those systems that play by themselves.
    void Set();

    void HandleCreated() override;
    void HandleStarted() override;
    void HandleEnabled() override;
};
