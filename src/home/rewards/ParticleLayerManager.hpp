#pragma once

#include "platform/scene/Component.hpp"

class ParticleRenderer;
class ParticleSystem;

struct ParticleLayerClass {
    Ref<ParticleRenderer> renderer;
    Ref<ParticleSystem> particle;
    int layerOffset = 0;
    float rateOverDistance = 0;
};

/// Moves a group of particle effects together to another sorting order, scale or density.
class ParticleLayerManager : public Component {
public:
    std::vector<ParticleLayerClass> particleDataList;

    int GetLayer() const;
    void SetLayer(int newSortingOrder);
    void SetScale(int newScale);
    /// A factor of each effect's own rate.
    void SetRateOverDistance(float newFactor);
    /// Takes the order, scale and density that another instance of the same template has now.
    void CopySettingsFrom(const ParticleLayerManager& original);
};
