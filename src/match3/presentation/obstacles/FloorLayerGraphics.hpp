/*
 * Graphics for floor layers: honey only answers its explosion, while ice also shows its count.
 */
#pragma once

#include "match3/obstacles/FloorLayers.hpp"
#include "match3/presentation/graphics/GridContentGraphicManager.hpp"
#include "match3/presentation/obstacles/LayeredBlockGraphics.hpp"

class HoneyGraphic final : public ObstacleGraphic<Honey> {
public:
    FxProvider::Particle explodeParticleTemplate;

private:
    void Apply_Internal(Honey& honey) override { Listen(honey.Exploded, &HoneyGraphic::OnExploded); }
    void OnExploded(Honey& honey) { SpawnUpright(explodeParticleTemplate, honey.Object()); }
};

class IceGraphic final : public CountedGraphic<Ice> {
    // Ice layers add up, so a count of 2 shows the first two objects, not just the second.
    void UpdateGraphics(int count) override { ByCount::ShowUpTo(graphics, count); }

    void OnExploded(Ice& ice) override {
        // A count past the table still gets a particle: with two entries, a count of 5 takes the
        // second. An empty table gives none.
        SpawnUpright(ByCount::Nearest(explodeParticleTemplates, ice.CurrentCount()), ice.Object());
    }
};

class IceGraphicManager final : public GridContentGraphicManager<Ice, IceGraphic> {
    IceGraphic& GetCurrentGraphics() override { return gridContentGraphicProvider->GetIceGraphic(); }
};
