#pragma once

#include "platform/scene/Component.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <vector>

class ParticleSystem;
class RewardItemDisplayer;

/// Plays, inside a reward's row, the particles that suit the resource shown there.
class RewardItemDisplayerParticleManager final : public Component {
public:
    struct ResourceParticlePair {
        ShopEnum resource = ShopEnum::Gem;
        Ref<ParticleSystem> particle;
    };

    /// Optional: for whatever has no pair.
    Ref<ParticleSystem> defaultParticle;
    std::vector<ResourceParticlePair> resourceParticlePairs;

    void UpdateParticle();
    void StopParticle();
    void StopAndClearAllParticles();

    void HandleCreated() override;
    /// Its systems may be created after it, and a system that is switched off forgets that it was playing.
    void HandleStarted() override { UpdateParticle(); }

private:
    Ref<RewardItemDisplayer> rewardItemDisplayer;
    Ref<ParticleSystem> currentParticle;
};
