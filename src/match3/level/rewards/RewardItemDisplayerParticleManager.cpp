/*
 * Keeps the particles in step with the item shown by the RewardItemDisplayer above it in the
 * hierarchy. When an item is set, its type is mapped to a resource, and the resource selects a
 * particle system from the pairs or else the default. The displayer's hiding event stops the
 * system again. Without a displayer the component disables itself.
 */
#include "match3/level/rewards/RewardItemDisplayerParticleManager.hpp"

#include "match3/level/LevelTarget_Gem.hpp"
#include "match3/level/rewards/RewardItemDisplayer.hpp"
#include "match3/level/rewards/WinRewardCoin.hpp"
#include "platform/core/Log.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "services/rewards/ResourceReward.hpp"

namespace {

// Judges by the item's dynamic type. A null item fails every cast and ends in nullopt, just like
// an unknown type.
std::optional<ShopEnum> ResourceOf(const IRewardItem* item) {
    if (const auto* reward = dynamic_cast<const ResourceReward*>(item)) {
        return reward->Resource();
    }
    if (dynamic_cast<const WinRewardCoin*>(item)) {
        return ShopEnum::Coin;
    }
    if (dynamic_cast<const LevelTarget_Gem*>(item)) {
        return ShopEnum::Gem;
    }
    return std::nullopt;
}

}  // namespace

void RewardItemDisplayerParticleManager::HandleCreated() {
    StopAndClearAllParticles();
    rewardItemDisplayer = Object().FindInParents<RewardItemDisplayer>();
    if (!rewardItemDisplayer) {
        Log::Warning("RewardItemDisplayer not found!");
        SetEnabled(false);
        return;
    }
    rewardItemDisplayer->RewardItemSet.Add(*this, &RewardItemDisplayerParticleManager::UpdateParticle);
    rewardItemDisplayer->OnHiding().Add(*this, &RewardItemDisplayerParticleManager::StopParticle);
}

void RewardItemDisplayerParticleManager::UpdateParticle() {
    // Must come before currentParticle is replaced, or the old system would play on with nothing
    // here to stop it.
    StopParticle();
    const std::optional<ShopEnum> resource = ResourceOf(rewardItemDisplayer->RewardItem());
    // An empty resource equals no pair's resource, so an unknown item gets the default. If two
    // pairs share a resource, the first one wins.
    const auto pair =
        std::ranges::find_if(resourceParticlePairs, [&](const auto& p) { return p.resource == resource; });
    currentParticle = pair == resourceParticlePairs.end() ? defaultParticle : pair->particle;
    if (currentParticle) {
        currentParticle->Play();
    }
}

void RewardItemDisplayerParticleManager::StopParticle() {
    if (currentParticle) {
        currentParticle->Stop();
    }
}

void RewardItemDisplayerParticleManager::StopAndClearAllParticles() {
    if (defaultParticle) {
        defaultParticle->StopAndClear();
    }
    for (const ResourceParticlePair& pair : resourceParticlePairs) {
        // A pair must have its particle system; only the default may be left empty.
        pair.particle->StopAndClear();
    }
}
