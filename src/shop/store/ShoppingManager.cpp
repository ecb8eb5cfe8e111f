/*
 * Passes the game's purchases and price questions on to the store's engine, and the engine's
 * outcomes back to the game. Ids are translated on the way in and again on the way out, by
 * searching the catalogue. The catalogue asset also names the engine, so without one the questions
 * get neutral answers.
 */
#include "shop/store/ShoppingManager.hpp"

#include "platform/core/Failures.hpp"
#include "platform/device/Device.hpp"

namespace Monetization::Shopping {
namespace {

// The projection picks what is compared, a field or the result of a method. The first match wins.
// The pointer leads into the catalogue's own vector, so it holds only while that is unchanged.
template <class Projection>
const Product* FindProduct(const std::string& id, Projection idOf) {
    const auto& products = ShoppingManager::Products();
    const auto product = std::ranges::find(products, id, idOf);
    return product == products.end() ? nullptr : &*product;
}

}  // namespace

void ShoppingManager::Initialize() {
    Instance = SceneObject::Create("ShoppingManager").Add<ShoppingManager>();
    // The engine's events are hooked up to this object only once, so it has to outlast the first
    // scene.
    Instance->Object().KeepAcrossScenes();
    Instance->InitializeEngine();
}

void ShoppingManager::InitializeEngine() {
    auto* engine = ShoppingEngine();
    if (!engine) {
        return;
    }
    // All handlers are added before the engine starts, so that even an answer given within
    // Initialize is heard.
    engine->PurchaseSucceeded.Add(
        *this, [](const std::string& storeId) { PurchaseSucceeded.Raise(GetProductIdForStoreId(storeId)); });
    engine->PurchaseFailed.Add(
        *this, [](const std::string& storeId) { PurchaseFailed.Raise(GetProductIdForStoreId(storeId)); });
    engine->Initialized.Add(*this, [] { Initialized.Raise(); });
    engine->Initialize();
}

bool ShoppingManager::IsInitialized() {
    return ShoppingEngine() && ShoppingEngine()->IsInitialized();
}

ShoppingData& ShoppingManager::ShoppingData() {
    return Assets::Load<Shopping::ShoppingData>(Shopping::ShoppingData::kAssetName);
}

std::vector<std::string> ShoppingManager::ProductIdOverrideQueries() {
    return ShoppingEngine() ? ShoppingEngine()->ProductIdOverrideQueries() : std::vector<std::string>();
}

void ShoppingManager::Purchase(const std::string& productId) {
    // Raised before the engine is asked, so listeners hear of the start ahead of the outcome.
    PurchaseStarted.Raise(productId);
    if (!ShoppingEngine()) {
        Fail("There is no store to buy {} from", productId);
    }
    ShoppingEngine()->Purchase(GetStoreIdForProduct(productId));
}

double ShoppingManager::GetProductPrice(const std::string& productId) {
    return ShoppingEngine() ? ShoppingEngine()->GetProductPrice(GetStoreIdForProduct(productId)) : 0;
}

std::string ShoppingManager::GetProductPriceString(const std::string& productId) {
    return ShoppingEngine() ? ShoppingEngine()->GetProductPriceString(GetStoreIdForProduct(productId)) : "";
}

std::string ShoppingManager::GetProductCurrencyCode(const std::string& productId) {
    return ShoppingEngine() ? ShoppingEngine()->GetProductCurrencyCode(GetStoreIdForProduct(productId)) : "";
}

std::string ShoppingManager::GetStoreIdForProduct(const std::string& productId) {
    const Product* product = FindProduct(productId, &Product::productId);
    return product ? product->StoreId() : productId;
}

std::string ShoppingManager::GetProductIdForStoreId(const std::string& storeId) {
    // Works out the store id of each product until one fits. If "coins" is sold as "coins_test" in
    // this store, "coins_test" leads back to "coins".
    const Product* product = FindProduct(storeId, &Product::StoreId);
    return product ? product->productId : storeId;
}

ProductType ShoppingManager::GetProductType(const std::string& productId) {
    const Product* product = FindProduct(productId, &Product::productId);
    return product ? product->productType : ProductType::Undefined;
}

void ShoppingManager::HandleApplicationFocus(bool hasFocus) {
    if (auto* engine = ShoppingEngine()) {
        engine->OnApplicationFocus(hasFocus);
    }
}

void ShoppingManager::HandleApplicationQuit() {
    if (auto* engine = ShoppingEngine()) {
        engine->OnApplicationQuit();
    }
}

}  // namespace Monetization::Shopping

bool Monetization::Utilities::IsAppInstalled(std::string_view bundleID) {
    // Judged by the launch intent: an app without one counts as not installed.
    return Device::Current().HasLaunchIntent(bundleID);
}
