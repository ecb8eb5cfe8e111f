/*
 * Stands in for a real shop in tests of purchases. Open makes the store the catalogue's local
 * engine, publishes the catalogue and then starts the shopping manager. A purchase raises its
 * outcome before Purchase returns, so a test can check the result at once.
 */
#pragma once

#include "shop/store/ShoppingManager.hpp"

/// A store that sells everything at once and at one price, except the id "sold-out".
class InstantStore final : public Monetization::Shopping::ShoppingEngine {
public:
    std::vector<std::string> requestedIds;

    /// Makes a new one the run's store.
    static InstantStore& Open(std::vector<Monetization::Shopping::Product> products = {}) {
        using namespace Monetization::Shopping;
        auto& store = Assets::Create<InstantStore>();
        auto& catalogue = Assets::Create<ShoppingData>();
        catalogue.localEngine = store;
        catalogue.products = std::move(products);
        Assets::Publish(ShoppingData::kAssetName, [&catalogue]() -> ShoppingData& { return catalogue; });
        // Comes last, so that the manager starts with the catalogue already published and its
        // engine set.
        ShoppingManager::Initialize();
        return store;
    }

    void Initialize() override { Initialized.Raise(); }
    bool IsInitialized() const override { return true; }

    void Purchase(const std::string& storeId) override {
        // Noted before the event is raised, so a handler already finds the id here.
        requestedIds.push_back(storeId);
        (storeId == "sold-out" ? PurchaseFailed : PurchaseSucceeded).Raise(storeId);
    }

    double GetProductPrice(const std::string&) const override { return 49'000; }
    std::string GetProductPriceString(const std::string&) const override { return "49,000"; }
    std::string GetProductCurrencyCode(const std::string&) const override { return "IRT"; }
    std::vector<std::string> ProductIdOverrideQueries() const override { return {"bazaar", "market"}; }
};
