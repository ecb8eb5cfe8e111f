/*
 * Checks how ShoppingManager turns the game's product ids into store ids and back, and how it
 * behaves once its engine is taken away. The store double answers each request, and listeners
 * added beforehand collect the results.
 */
#include "support/GameTest.hpp"
#include "support/InstantStore.hpp"

using namespace Monetization::Shopping;
using testing::ElementsAre;
using ShoppingManagerTest = GameTest;

TEST_F(ShoppingManagerTest, TranslatesIdsToTheStoreAndBackByTheOrderOfItsQueries) {
    // For "gems" the expected id is "b.gems": neither the entry listed first nor the later plain
    // "bazaar" wins.
    const InstantStore& store = InstantStore::Open({
        {"gems", {{"Market", "m.gems"}, {"Grand BAZAAR", "b.gems"}, {"bazaar", "later"}}},
        {"coins", {{"Market", "sold-out"}}},
    });
    std::vector<std::string> outcomes;
    ShoppingManager::PurchaseSucceeded.AddStatic([&](const std::string& id) { outcomes.push_back("bought " + id); });
    ShoppingManager::PurchaseFailed.AddStatic([&](const std::string& id) { outcomes.push_back("missed " + id); });

    for (const char* id : {"gems", "coins", "unlisted"}) {
        ShoppingManager::Purchase(id);
    }
    // An id without an entry goes to the store unchanged.
    EXPECT_THAT(store.requestedIds, ElementsAre("b.gems", "sold-out", "unlisted"));
    // Listeners hear the game's ids: "b.gems" comes back as "gems", and "sold-out" as "coins".
    EXPECT_THAT(outcomes, ElementsAre("bought gems", "missed coins", "bought unlisted"));
}

TEST_F(ShoppingManagerTest, WithoutAStoreNothingHasAPriceAndPurchasesDoNotStart) {
    InstantStore::Open({{"gems"}});
    // The engine goes after the store has opened, so there is still a product to ask a price for.
    ShoppingManager::ShoppingData().localEngine = nullptr;

    EXPECT_FALSE(ShoppingManager::IsInitialized());
    EXPECT_EQ(ProductExtensions::GetPriceString(&ShoppingManager::Products().front()), "...");
    EXPECT_THROW(ShoppingManager::Purchase("gems"), std::runtime_error);
}
