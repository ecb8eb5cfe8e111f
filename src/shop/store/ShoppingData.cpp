/*
 * Finds the id that a product has in the store in use, and gives missing products and blank prices
 * a value to show. Prices are asked of ShoppingManager by the game's id.
 */
#include "shop/store/ShoppingData.hpp"

#include "platform/core/Strings.hpp"
#include "shop/store/ShoppingManager.hpp"

namespace Monetization::Shopping {

std::string Product::StoreId() const {
    // Queries form the outer loop, so their order decides, not that of the overrides. Case is
    // ignored and containing is enough: "TestStore" matches an entry for "my teststore".
    for (const std::string& query : OverrideProductIdQueries()) {
        for (const ProductIdOverride& entry : productIdOverrides) {
            if (Strings::ToLower(entry.store).find(Strings::ToLower(query)) != std::string::npos) {
                return entry.productId;
            }
        }
    }
    return productId;
}

std::vector<std::string> Product::OverrideProductIdQueries() {
    return ShoppingManager::ProductIdOverrideQueries();
}

std::string PriceOrDots(const std::string& price) {
    return Strings::Trim(price).empty() ? "..." : price;
}

double ProductExtensions::GetPrice(const Product* product) {
    return product ? ShoppingManager::GetProductPrice(product->productId) : 0;
}

std::string ProductExtensions::GetPriceString(const Product* product) {
    return PriceOrDots(product ? ShoppingManager::GetProductPriceString(product->productId) : "");
}

}  // namespace Monetization::Shopping
