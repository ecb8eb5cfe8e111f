#pragma once

#include "shop/bundles/ShopResourceBundle.hpp"

class HeartCalculatorScriptable;
class PlayMatch3HolderScriptable;
class ResourceHolderScriptable;

/// Suggests a bundle for the player's present situation. The base never does.
class BundleOfferBrainScriptable : public Asset {
public:
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    int requiredLevel = 10;

    bool HasRequiredLevel() const;
    virtual bool TryGetBundle(ShopResourceBundle& /*bundle*/) const { return false; }
};

/// For a player who is about to lose a level, and would miss the heart.
class BundleOfferBrainScriptable_LoseFlow : public BundleOfferBrainScriptable {
public:
    Ref<HeartCalculatorScriptable> heartCalculatorSo;
    Ref<ResourceHolderScriptable> resourceHolderSo;
    std::optional<ShopResourceBundle> showBundle;
    std::optional<ShopResourceBundle> showBundle_gem;
    bool canFullHeartPrevent = true;
    bool canInfiniteHeartPrevent = true;

    bool IsFullHeartPrevent() const;
    bool IsInfiniteHeartPrevent() const;
    bool TryGetBundle(ShopResourceBundle& bundle) const override;
};
