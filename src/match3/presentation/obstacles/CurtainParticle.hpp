#pragma once

#include "framework/pools/PooledParticleSystem.hpp"
#include "platform/particles/ParticleValue.hpp"

class Curtain;
struct CurtainLayout;

/// The burst that ends an opened curtain. The template's bursts are for one cell, and grow with the curtain.
class CurtainParticle final : public PooledParticleSystem {
public:
    /// Down the side where the cloth has gathered.
    Ref<ParticleSystem> clothParticle;
    Ref<ParticleSystem> railParticle;
    Ref<ParticleSystem> railEndParticle;

    /// Called on the template.
    CurtainParticle& Create(const Curtain& curtain, Vector2Int offsetTopLeft, Vector2Int offsetBottomRight);

    static ParticleValue MultiplyMinMaxCurve(float multiplier, ParticleValue value);

private:
    void Setup(const CurtainLayout& layout, const CurtainParticle& original);
};
