/*
 * Fits a pooled burst of particles to the curtain that it ends. The template hands out an
 * instance, which lays one emitter down the left side and another along the top of the layout,
 * then sets off one particle at each end of the rail. Burst counts are read from the template and
 * multiplied by the cells along that side.
 */
#include "match3/presentation/obstacles/CurtainParticle.hpp"

#include "match3/presentation/obstacles/CurtainLayout.hpp"
#include "platform/core/Log.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace {

std::vector<ParticleBurst> Multiplied(std::vector<ParticleBurst> bursts, int cells, std::string_view part) {
    for (ParticleBurst& burst : bursts) {
        burst.count = CurtainParticle::MultiplyMinMaxCurve(static_cast<float>(cells), burst.count);
        // One random sample of the count, which need not be what the burst gives off.
        Log::Info("{} burst count: {}", part, burst.count.Evaluate(Random::Cosmetic().Value()));
    }
    return bursts;
}

}  // namespace

CurtainParticle& CurtainParticle::Create(const Curtain& curtain, Vector2Int offsetTopLeft,
                                         Vector2Int offsetBottomRight) {
    auto& instance = Get<CurtainParticle>();
    instance.Setup({curtain, offsetTopLeft, offsetBottomRight}, *this);
    return instance;
}

// Works on a copy, so the caller's value stays as it was. Constants scale at both bounds: 2 to 4
// for 3 cells becomes 6 to 12.
ParticleValue CurtainParticle::MultiplyMinMaxCurve(float multiplier, ParticleValue value) {
    if (value.mode == ParticleValue::Mode::Curve || value.mode == ParticleValue::Mode::TwoCurves) {
        value.curveMultiplier = multiplier;
    } else {
        value.min *= multiplier;
        value.max *= multiplier;
    }
    return value;
}

void CurtainParticle::Setup(const CurtainLayout& layout, const CurtainParticle& original) {
    Object().SetPosition(layout.topLeft);

    ParticleSettings& cloth = clothParticle->settings;
    cloth.shape.scale.y = layout.extent.y;
    cloth.shape.position = {0, -layout.extent.y / 2, 0};
    // Read from the template, since an instance out of the pool may still hold multiplied bursts:
    // 5 for each of 3 cells is 15, and would be 45 the next time.
    cloth.bursts = Multiplied(original.clothParticle->settings.bursts, layout.size.y, "Cloth");

    ParticleSettings& rail = railParticle->settings;
    rail.shape.scale.x = layout.extent.x;
    rail.shape.position = {layout.extent.x / 2, 0, 0};
    rail.bursts = Multiplied(original.railParticle->settings.bursts, layout.size.x, "Rail");

    MyParticleSystem().Clear();
    railEndParticle->EmitAt(layout.topLeft);
    railEndParticle->EmitAt(layout.topLeft + layout.right * layout.extent.x);
}
