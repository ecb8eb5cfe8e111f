#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/engine/kinds/ContentKinds.hpp"
#include "platform/scene/Assets.hpp"

class AreaClearerGraphic;
class ColorClearerGraphic;
class CupboardGraphic;
class DotGraphic;
class FlyingClearerGraphic;
class IceGraphic;
class LineClearerGraphic;
class PooledParticleSystem;
class ToasterGraphic;

/// The graphic templates of the content that has a graphic manager. Every graphic that it hands out is a new instance.
class GridContentGraphicProvider : public Asset {
public:
    Ref<IceGraphic> iceGraphicTemplate;
    /// By colour index.
    std::vector<Ref<DotGraphic>> dotGraphicsTemplates;
    /// For a piece without a colour of its own, such as that of the help levels.
    Ref<DotGraphic> fallbackDotGraphic;
    Ref<PooledParticleSystem> commonDotExplodeParticleTemplate;
    /// By colour index.
    std::vector<Ref<PooledParticleSystem>> dotExplodeParticleTemplates;
    Ref<AreaClearerGraphic> areaClearerGraphicTemplate;
    Ref<LineClearerGraphic> horizontalLineClearerGraphicTemplate;
    Ref<LineClearerGraphic> verticalLineClearerGraphicTemplate;
    Ref<FlyingClearerGraphic> flyingClearerGraphicTemplate;
    Ref<ColorClearerGraphic> colorClearerGraphicTemplate;
    Ref<CupboardGraphic> cupboardGraphicTemplate;
    Ref<ToasterGraphic> toasterGraphicTemplate;

    DotGraphic& GetDotGraphic(Match3::ColorMask colorGroup) const;
    AreaClearerGraphic& GetAreaClearerGraphic() const;
    LineClearerGraphic& GetLineClearerGraphic(BiDirectionEnum biDirection) const;
    FlyingClearerGraphic& GetFlyingClearerGraphic() const;
    ColorClearerGraphic& GetColorClearerGraphic() const;
    IceGraphic& GetIceGraphic() const;
    CupboardGraphic& GetCupboardGraphic() const;
    ToasterGraphic& GetToasterGraphic() const;

    /// The first entry stands in for a colour that has none; null when there are none at all.
    PooledParticleSystem* GetExplodeParticleTemplate(Match3::ColorMask colorGroup) const;
    PooledParticleSystem* GetCommonDotExplodeParticleTemplate() const { return commonDotExplodeParticleTemplate.Get(); }
};
