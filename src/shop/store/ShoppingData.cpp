#include "shop/store/ShoppingData.hpp"

#include "platform/core/Strings.hpp"
#include "shop/store/ShoppingManager.hpp"

namespace Monetization::Shopping {

std::string Product::StoreId() const {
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

double ProductExtensions::GetPrice(const Product* product) {
    return product ? ShoppingManager::GetProductPrice(product->productId) : 0;
}

std::string ProductExtensions::GetPriceString(const Product* product) {
    const std::string price = product ? ShoppingManager::GetProductPriceString(product->productId) : "";
    return Strings::Trim(price).empty() ? "..." : price;
}

}  // namespace Monetization::Shopping
