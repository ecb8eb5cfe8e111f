#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"
#include "services/wallet/ShopEnum.hpp"

class ResourceHolderScriptable;

/// Something that prices are paid in.
class IResource {
public:
    virtual ~IResource() = default;

    /// Raised with the new amount.
    virtual Event<int>& CountChanged() = 0;
    virtual int Count() const = 0;
    /// Changes nothing, and says so, when there is not enough.
    virtual bool TrySpend(int count) = 0;
};

/// One kind of the wallet, as something to pay with.
class ScriptableResource : public Asset, public IResource {
public:
    Ref<ResourceHolderScriptable> resourceHolder;
    ShopEnum shopEnum = ShopEnum::Gem;

    Event<int>& CountChanged() override;
    int Count() const override;
    bool TrySpend(int count) override;

private:
    void OnResourceChanged(ShopEnum type) const;

    Event<int> _countChanged;
    bool isRegisteredToResourceHolder = false;
};
