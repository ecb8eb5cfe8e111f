#pragma once

#include "platform/text/LocalizedString.hpp"
#include "shop/store/ShoppingEngine.hpp"

namespace Monetization::Shopping {

enum class ProductType { Undefined = 0, Consumable = 1, NonConsumable = 2, Subscription = 3 };

/// Something that is sold for money.
struct Product {
    /// The id that the product has in one store.
    struct ProductIdOverride {
        std::string store;
        std::string productId;
    };

    std::string productId;
    std::vector<ProductIdOverride> productIdOverrides;
    ProductType productType = ProductType::Undefined;

    /// Its id in the store in use.
    std::string StoreId() const;
    static std::vector<std::string> OverrideProductIdQueries();
};

/// What to show for a price text: itself, or "..." while it is blank.
std::string PriceOrDots(const std::string& price);

/// Prices of a product that may be missing.
namespace ProductExtensions {

double GetPrice(const Product* product);
/// "..." while the price is not known.
std::string GetPriceString(const Product* product);

}  // namespace ProductExtensions

/// The catalogue of products, and the store that sells them.
class ShoppingData : public Asset {
public:
    static constexpr const char* kAssetName = "ShoppingData";

    /// With none there is no store.
    Ref<Shopping::ShoppingEngine> localEngine;
    LocalizedString nativeCurrencyKey;
    std::vector<Product> products;

    const std::vector<Product>& Products() const { return products; }
    Shopping::ShoppingEngine* ShoppingEngine() const { return localEngine.Get(); }
    const LocalizedString& NativeCurrencyKey() const { return nativeCurrencyKey; }
};

}  // namespace Monetization::Shopping
