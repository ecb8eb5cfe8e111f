#pragma once

#include "platform/scene/Component.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <vector>

class Canvas;
class MergeLayerHolderScriptable;

enum class HUDEnum { None, Chest, Gem, Coin, Heart, Play, Collection };

/// A copy of one HUD button that shows for a few seconds on demand.
class MergeHUDOverlay_PartBase : public Component {
public:
    HUDEnum partType = HUDEnum::None;
    float hideDelay = 3;

    HUDEnum GetPartType() const { return partType; }
    /// Showing it again does not put off a hiding that is already due.
    void Activation(bool isShown);
};

/// A second HUD above the menus, so that a flying reward always has a visible target.
class MergeHUDOverlay : public Component {
public:
    static inline Ref<MergeHUDOverlay> Instance;

    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> overlayCanvas;
    std::vector<Ref<MergeHUDOverlay_PartBase>> _parts;

    void ActivePart(HUDEnum type);
    /// Null when there is no part of that kind.
    SceneObject* GetTransform(HUDEnum type) const;
    static HUDEnum ResourceToHUDEnum(ShopEnum resource);

    void HandleCreated() override;

private:
    MergeHUDOverlay_PartBase* FindPart(HUDEnum type) const;
};
