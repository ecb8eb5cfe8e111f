/*
 * Holds back a bundle unless the player's level is high enough and neither full nor unlimited
 * hearts make it pointless.
 */
#include "shop/side-menu/BundleOfferBrainScriptable.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

bool BundleOfferBrainScriptable::HasRequiredLevel() const {
    return playMatch3Holder->GetLevelNum() >= requiredLevel;
}

bool BundleOfferBrainScriptable_LoseFlow::IsFullHeartPrevent() const {
    // No heart being reloaded is taken to mean that the hearts are full.
    return canFullHeartPrevent && !heartCalculatorSo->IsReloadingHeart();
}

bool BundleOfferBrainScriptable_LoseFlow::IsInfiniteHeartPrevent() const {
    return canInfiniteHeartPrevent && heartCalculatorSo->HasInfiniteTimer();
}

bool BundleOfferBrainScriptable_LoseFlow::TryGetBundle(ShopResourceBundle& bundle) const {
    if (!showBundle || !HasRequiredLevel() || IsFullHeartPrevent() || IsInfiniteHeartPrevent()) {
        return false;
    }
    // Written only on success: after false the caller's bundle is unchanged.
    bundle = *showBundle;
    return true;
}
