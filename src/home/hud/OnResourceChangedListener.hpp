#pragma once

#include "platform/scene/Component.hpp"
#include "services/wallet/ShopEnum.hpp"

class ResourceHolderScriptable;

/// Turns the wallet's changes of one resource into action lists. Each change is compared with the amount that the
/// wallet held when this was created, not with the one before it.
class OnResourceChangedListener : public Component {
public:
    Ref<ResourceHolderScriptable> resourceHolderScriptable;
    /// Follows the resource of the HUD counter on its object, if there is one.
    bool getResourceFromHudIfAvailable = true;
    ShopEnum resource = ShopEnum::Gem;
    Event<bool> onResourceChange;
    Event<> onResourceIncrease;
    Event<> onResourceDecrease;

    void HandleCreated() override;

private:
    void OnChanged(ShopEnum changed);

    int lastAmount = 0;
};
