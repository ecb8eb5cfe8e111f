/*
 * Keeps a set of HUD parts that are hidden at the start, looks them up by kind and shows one on
 * demand until its delay has run out. GetTransform finds a part whether or not it is showing, so
 * it can serve as a position alone.
 */
#include "merge/hud/MergeHUDOverlay.hpp"

#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <algorithm>

void MergeHUDOverlay_PartBase::Activation(bool isShown) {
    Object().SetActive(isShown);
    if (isShown) {
        RunAfter(hideDelay, [this] { Activation(false); });
    }
}

void MergeHUDOverlay::HandleCreated() {
    // The first overlay created stays the shared one; a later one does not replace it.
    if (!Instance) {
        Instance = this;
    }
    overlayCanvas->sortingOrder = layerHolder->layerHUDOverlay;
    for (const auto& part : _parts) {
        part->Activation(false);
    }
}

MergeHUDOverlay_PartBase* MergeHUDOverlay::FindPart(HUDEnum type) const {
    // If two parts have the same kind, the first in the list is used.
    const auto found = std::ranges::find(_parts, type, &MergeHUDOverlay_PartBase::GetPartType);
    return found == _parts.end() ? nullptr : found->Get();
}

void MergeHUDOverlay::ActivePart(HUDEnum type) {
    if (MergeHUDOverlay_PartBase* part = FindPart(type)) {
        part->Activation(true);
    }
}

SceneObject* MergeHUDOverlay::GetTransform(HUDEnum type) const {
    const MergeHUDOverlay_PartBase* part = FindPart(type);
    return part ? &part->Object() : nullptr;
}

HUDEnum MergeHUDOverlay::ResourceToHUDEnum(ShopEnum resource) {
    switch (resource) {
        case ShopEnum::Gem:
            return HUDEnum::Gem;
        case ShopEnum::Coin:
            return HUDEnum::Coin;
        case ShopEnum::Heart:
            return HUDEnum::Heart;
        default:
            // This relies on the order of ShopEnum: a value added between these two will also lead
            // to the Play button.
            const bool isUsedInLevels = resource >= ShopEnum::BoosterHammer && resource <= ShopEnum::PowerUpPropeller;
            return isUsedInLevels ? HUDEnum::Play : HUDEnum::None;
    }
}
