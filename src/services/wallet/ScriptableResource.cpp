/*
 * Narrows the wallet to one kind, passing on only that kind's changes.
 */
#include "services/wallet/ScriptableResource.hpp"

#include "services/wallet/ResourceHolderScriptable.hpp"

Event<int>& ScriptableResource::CountChanged() {
    // Listens to the wallet from the first request on; the flag keeps later requests from adding
    // the handler again.
    if (!std::exchange(isRegisteredToResourceHolder, true)) {
        resourceHolder->OnResourceChangeEvent.Add(*this, &ScriptableResource::OnResourceChanged);
    }
    return _countChanged;
}

int ScriptableResource::Count() const {
    return resourceHolder->GetAmount(shopEnum);
}

bool ScriptableResource::TrySpend(int count) {
    // Spending 5 of 5 is allowed and leaves 0. The check matters because the wallet itself does
    // not refuse a spend.
    if (Count() < count) {
        return false;
    }
    resourceHolder->AddAmount(shopEnum, -count, 0);
    return true;
}

void ScriptableResource::OnResourceChanged(ShopEnum type) const {
    if (type == shopEnum) {
        _countChanged.Raise(Count());
    }
}
