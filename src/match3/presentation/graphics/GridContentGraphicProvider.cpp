/*
 * Picks a graphic or particle template by colour index, direction or kind of content. The graphic
 * getters pass their template through CreateFrom and so return a new instance, while the particle
 * getter returns the template itself, or null, for the caller to spawn from.
 */
#include "match3/presentation/graphics/GridContentGraphicProvider.hpp"

#include "match3/presentation/graphics/DotGraphic.hpp"
#include "match3/presentation/obstacles/CupboardGraphic.hpp"
#include "match3/presentation/obstacles/FloorLayerGraphics.hpp"
#include "match3/presentation/obstacles/ToasterGraphic.hpp"
#include "match3/presentation/powerups/PowerupGraphics.hpp"
#include "platform/core/Lists.hpp"

namespace {

template <class TGraphic>
TGraphic& CreateFrom(const Ref<TGraphic>& graphicTemplate) {
    // The slot is used without a test, so each template that the level's content can ask for has
    // to be assigned in the asset.
    return graphicTemplate->template Create<TGraphic>();
}

}  // namespace

DotGraphic& GridContentGraphicProvider::GetDotGraphic(Match3::ColorMask colorGroup) const {
    const int index = Match3::ColorUtility::GetColorIndex(colorGroup);
    // An index outside the list gets the fallback; with six templates, index 6 does.
    return CreateFrom(Lists::HasIndex(dotGraphicsTemplates, index) ? dotGraphicsTemplates[index] : fallbackDotGraphic);
}

AreaClearerGraphic& GridContentGraphicProvider::GetAreaClearerGraphic() const {
    return CreateFrom(areaClearerGraphicTemplate);
}

LineClearerGraphic& GridContentGraphicProvider::GetLineClearerGraphic(BiDirectionEnum biDirection) const {
    // Any direction other than Horizontal takes the vertical template.
    const bool isHorizontal = biDirection == BiDirectionEnum::Horizontal;
    return CreateFrom(isHorizontal ? horizontalLineClearerGraphicTemplate : verticalLineClearerGraphicTemplate);
}

FlyingClearerGraphic& GridContentGraphicProvider::GetFlyingClearerGraphic() const {
    return CreateFrom(flyingClearerGraphicTemplate);
}

ColorClearerGraphic& GridContentGraphicProvider::GetColorClearerGraphic() const {
    return CreateFrom(colorClearerGraphicTemplate);
}

IceGraphic& GridContentGraphicProvider::GetIceGraphic() const {
    return CreateFrom(iceGraphicTemplate);
}

CupboardGraphic& GridContentGraphicProvider::GetCupboardGraphic() const {
    return CreateFrom(cupboardGraphicTemplate);
}

ToasterGraphic& GridContentGraphicProvider::GetToasterGraphic() const {
    return CreateFrom(toasterGraphicTemplate);
}

PooledParticleSystem* GridContentGraphicProvider::GetExplodeParticleTemplate(Match3::ColorMask colorGroup) const {
    // Entry 0 is the substitute below, so the list must hold at least one.
    if (dotExplodeParticleTemplates.empty()) {
        return nullptr;
    }
    const int index = Match3::ColorUtility::GetColorIndex(colorGroup);
    // With four entries, index 2 gives entry 2 and index 5 gives entry 0.
    return dotExplodeParticleTemplates[Lists::HasIndex(dotExplodeParticleTemplates, index) ? index : 0].Get();
}
