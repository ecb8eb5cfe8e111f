/*
 * Adjusts a group of effects through one base order, one scale and one density factor. The offsets
 * and rates stored in the list are never changed here, so repeated calls don't add up.
 */
#include "home/rewards/ParticleLayerManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/particles/ParticleRenderer.hpp"
#include "platform/particles/ParticleSystem.hpp"

int ParticleLayerManager::GetLayer() const {
    if (particleDataList.empty()) {
        Log::Error("ERROR: list is EMPTY");
        return 0;
    }
    // Undoes SetLayer: offset 3 on base 100 gives 103, and 103 - 3 gives 100 again. Only the first
    // effect is asked, so the others are taken to share its base.
    const ParticleLayerClass& first = particleDataList.front();
    return first.renderer->sortingOrder - first.layerOffset;
}

void ParticleLayerManager::SetLayer(int newSortingOrder) {
    for (const ParticleLayerClass& effect : particleDataList) {
        effect.renderer->sortingOrder = newSortingOrder + effect.layerOffset;
    }
}

void ParticleLayerManager::SetScale(int newScale) {
    for (const ParticleLayerClass& effect : particleDataList) {
        effect.renderer->Object().SetLocalScale(static_cast<float>(newScale));
    }
}

void ParticleLayerManager::SetRateOverDistance(float newFactor) {
    for (const ParticleLayerClass& effect : particleDataList) {
        effect.particle->settings.rateOverDistance = effect.rateOverDistance * newFactor;
    }
}

void ParticleLayerManager::CopySettingsFrom(const ParticleLayerManager& original) {
    for (std::size_t i = 0; i < particleDataList.size(); ++i) {
        // Effects are paired by position, and the lookup throws if the original has fewer.
        const ParticleLayerClass& from = original.particleDataList.at(i);
        const ParticleLayerClass& effect = particleDataList[i];
        effect.renderer->sortingOrder = from.renderer->sortingOrder;
        effect.renderer->Object().SetLocalScale(from.renderer->Object().LocalScale());
        effect.particle->settings.rateOverDistance = from.particle->settings.rateOverDistance;
    }
}
