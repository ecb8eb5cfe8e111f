/*
 * Builds the floors that lie under a cell's content, honey and ice, and makes them the provider's
 * underlays. Honey carries its own graphic, while ice keeps its rules and its layered picture in
 * two templates, joined by an IceGraphicManager.
 */
#include "content/match3/BoardGraphics.hpp"
#include "content/match3/RegionRims.hpp"
#include "content/match3/obstacles/ObstacleParts.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/presentation/obstacles/FloorLayerGraphics.hpp"

using namespace ObstacleParts;

namespace {

// Counts the pictures, the rims and the hit effects of ice together.
constexpr int kIceLayers = 2;
/// Room for a layer's body and its rim.
constexpr int kOrdersPerLayer = 5;

void BuildHoney(SceneObject& root) {
    SoundOn(root.Add<Honey>().Exploded, "honey");
    auto& graphic = AddGraphic<HoneyGraphic>(root, BoardOrder::kUnderlays);
    AddHoneyRim(graphic.Object(), AddSprite(graphic.Object(), "board/floors/honey"));
    graphic.explodeParticleTemplate = BreakEffect(Substances::Nectar());
}

void BuildIceGraphic(SceneObject& root) {
    auto& graphic = root.Add<IceGraphic>();
    graphic.explodeParticleTemplates = HitEffects(Substances::Frost(), kIceLayers);
    for (int layer = 1; layer <= kIceLayers; ++layer) {
        // Layer 1 lies 5 above the underlays and layer 2 lies 10 above, so the rim of the lower
        // layer stays beneath the upper body. Honey, at the base order, lies below both.
        const int order = BoardOrder::kUnderlays + layer * kOrdersPerLayer;
        SpriteRenderer& body = AddSprite(root, fmt::format("board/floors/ice_{}", layer), order);
        AddIceRim(root, body, layer);
        graphic.graphics.emplace_back(body.Object());
    }
}

// The root gets no picture of its own: the manager is given the provider from which graphics come.
void BuildIce(SceneObject& root) {
    SoundOn(root.Add<Ice>().Exploded, "ice_hit");
    root.Add<IceGraphicManager>().gridContentGraphicProvider = GraphicProvider();
}

}  // namespace

Honey& HoneyTemplate() {
    return DefineTemplate<Honey>("Honey", BuildHoney);
}

Ice& IceTemplate() {
    return DefineTemplate<Ice>("Ice", BuildIce);
}

IceGraphic& IceGraphicTemplate() {
    return DefineTemplate<IceGraphic>("IceGraphic", BuildIceGraphic);
}

// Sets the list anew, so add further underlays only after this call.
void AddFloorLayers(GridContentProvider& provider) {
    provider.underlayTemplates = {IceTemplate(), HoneyTemplate()};
}
