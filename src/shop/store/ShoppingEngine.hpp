#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"

namespace Monetization::Shopping {

/// An app store's billing. It knows products by the store's own ids, and raises exactly one outcome for each purchase.
class ShoppingEngine : public Asset {
public:
    Event<> Initialized;
    Event<const std::string&> PurchaseSucceeded;
    Event<const std::string&> PurchaseFailed;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Purchase(const std::string& storeId) = 0;

    virtual double GetProductPrice(const std::string& storeId) const = 0;
    /// As the store would show it; empty while it is not known.
    virtual std::string GetProductPriceString(const std::string& storeId) const = 0;
    virtual std::string GetProductCurrencyCode(const std::string& storeId) const = 0;
    /// The names of the stores that it answers for, the most specific first.
    virtual std::vector<std::string> ProductIdOverrideQueries() const = 0;

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
};

}  // namespace Monetization::Shopping
