/*
 * Passes on the wallet's changes of one resource, first as a general event and then as an increase
 * or a decrease.
 */
#include "home/hud/OnResourceChangedListener.hpp"

#include "home/hud/HUDButton_Resource.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

void OnResourceChangedListener::HandleCreated() {
    resourceHolderScriptable->OnResourceChangeEvent.Add(*this, &OnResourceChangedListener::OnChanged);
    lastAmount = resourceHolderScriptable->GetAmount(resource);
    const auto* counter = Object().Find<HUDButton_Resource_Base>();
    if (getResourceFromHudIfAvailable && counter) {
        resource = counter->ShopEnum();
    }
}

void OnResourceChangedListener::OnChanged(ShopEnum changed) {
    if (changed != resource) {
        return;
    }
    // With `lastAmount` at 10, changes to 15 and then to 12 both raise the increase; an amount of
    // exactly 10 raises the decrease.
    const int amount = resourceHolderScriptable->GetAmount(resource);
    onResourceChange.Raise(true);
    (amount > lastAmount ? onResourceIncrease : onResourceDecrease).Raise();
}
