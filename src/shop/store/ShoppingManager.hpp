#pragma once

#include "platform/scene/Component.hpp"
#include "shop/store/ShoppingData.hpp"

namespace Monetization::Shopping {

/// The one entry through which the game sells for money. The game speaks in its own product ids, and this translates
/// them to and from the store's; an id that is not in the catalogue passes unchanged.
class ShoppingManager : public Component {
public:
    static inline Ref<ShoppingManager> Instance;

    static inline StaticEvent<const std::string&> PurchaseStarted;
    static inline StaticEvent<const std::string&> PurchaseSucceeded;
    static inline StaticEvent<const std::string&> PurchaseFailed;
    /// The store has answered, so prices are known.
    static inline StaticEvent<> Initialized;

    /// Makes the instance and starts the store. Runs once, after the first scene has loaded.
    static void Initialize();
    static bool IsInitialized();

    static Shopping::ShoppingData& ShoppingData();
    /// None when there is no store.
    static Shopping::ShoppingEngine* ShoppingEngine() { return ShoppingData().ShoppingEngine(); }
    static const std::vector<Product>& Products() { return ShoppingData().Products(); }
    static std::vector<std::string> ProductIdOverrideQueries();

    /// The outcome arrives through the events. Throws when there is no store.
    static void Purchase(const std::string& productId);

    // Zero and empty when there is no store.
    static double GetProductPrice(const std::string& productId);
    static std::string GetProductPriceString(const std::string& productId);
    static std::string GetProductCurrencyCode(const std::string& productId);

    static std::string GetStoreIdForProduct(const std::string& productId);
    static std::string GetProductIdForStoreId(const std::string& storeId);
    static ProductType GetProductType(const std::string& productId);

    void HandleApplicationFocus(bool hasFocus) override;
    void HandleApplicationQuit() override;

private:
    void InitializeEngine();
};

}  // namespace Monetization::Shopping

namespace Monetization::Utilities {

bool IsAppInstalled(std::string_view bundleID);

}  // namespace Monetization::Utilities
