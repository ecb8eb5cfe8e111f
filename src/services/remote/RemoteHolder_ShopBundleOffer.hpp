#pragma once

#include "services/remote/RemoteHolder.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

struct ShopOfferRemoteConfig {
    std::vector<ShopResourceBundle> offers;

    JSON_RECORD(offers)
};

/// The timed offers that the operators add to the shop's own catalogue.
class RemoteHolder_ShopBundleOffer : public RemoteHolder<ShopOfferRemoteConfig> {
protected:
    void OnChanged() override {
        RemoteHolder::OnChanged();
        Log::Info("[RemoteShow {}]  offers.{}", gaKey, value.offers.size());
    }
};
