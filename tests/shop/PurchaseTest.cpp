/*
 * Runs offers and gem cards against a store double that records each request and stays silent
 * until a test raises its events. A test presses or taps a seller, compares the recorded ids, then
 * raises PurchaseSucceeded or PurchaseFailed with a product id and looks at the wallet, the
 * purchased list or the save. All sellers in a test share one store, wallet and catalogue, so
 * answers are told apart by product id alone. The fixture puts the store in place before any
 * seller is made.
 */
#include "content/services/Economy.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/ShopCards.hpp"
#include "content/shop/ShopParts.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "shop/cards/ShopBundleView_Purchase.hpp"
#include "shop/purchase/ShopBundleOfferPurchase.hpp"
#include "shop/store/ShoppingManager.hpp"
#include "support/GameTest.hpp"

using namespace Monetization::Shopping;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A store that answers only when the test makes it.
class SlowStore final : public ShoppingEngine {
public:
    bool isOpen = true;
    std::vector<std::string> requests;

    // Raises nothing, so a test that needs the Initialized event raises it itself.
    void Initialize() override {}
    bool IsInitialized() const override { return isOpen; }
    void Purchase(const std::string& storeId) override { requests.push_back(storeId); }
    double GetProductPrice(const std::string&) const override { return 0; }
    std::string GetProductPriceString(const std::string&) const override { return isOpen ? "9" : ""; }
    std::string GetProductCurrencyCode(const std::string&) const override { return ""; }
    std::vector<std::string> ProductIdOverrideQueries() const override { return {}; }
};

class PurchaseTest : public GameTest {
protected:
    PurchaseTest() {
        // `store` is already valid here: member initializers run before this body, and after the
        // base constructor has begun the run.
        Assets::Define<ShoppingData>(ShoppingData::kAssetName).localEngine = store;
        ShoppingManager::Initialize();
    }

    static ShopResourceBundle GemPack(const std::string& productId, int gems) {
        ShopResourceBundle bundle;
        // The uid follows from the product id, "small" giving "small-uid", so two packs of one
        // product also count as the same bundle.
        bundle.uid = productId + "-uid";
        bundle.productId = productId;
        bundle.resources = {{ShopEnum::Gem, gems}};
        return bundle;
    }

    static ShopBundleOfferPurchase& Offer(const std::string& productId, int gems) {
        return OfferPurchaseTemplate().Create(nullptr, GemPack(productId, gems));
    }

    ShopBundleViewBase& Card(const std::string& productId, int gems) {
        ShopBundleViewBase& card = GemCardTemplate().Create(nullptr, GemPack(productId, gems));
        // The card gets one frame before a test taps its button or reads its label.
        StepFrames();
        return card;
    }

    static int Gems() { return Wallet().GetAmount(ShopEnum::Gem); }

    SlowStore& store = Assets::Create<SlowStore>();
};

}  // namespace

TEST_F(PurchaseTest, AnOfferIsGrantedAndRecordedOnlyOnTheAnswerForItsOwnProduct) {
    ShopBundleOfferPurchase& small = Offer("small", 10);
    ShopBundleOfferPurchase& large = Offer("large", 500);
    std::vector<std::string> outcomes;
    small.OnPurchaseDoneEvent.Add(small, [&] { outcomes.push_back("small done"); });
    large.OnPurchaseDoneEvent.Add(large, [&] { outcomes.push_back("large done"); });
    large.Call_OnPurchaseDoneFailEvent.Add(large, [&] { outcomes.push_back("large failed"); });

    small.OnPurchasePress();
    // The repeated press comes while the first request is still open and must not reach the store.
    small.OnPurchasePress();
    large.OnPurchasePress();
    EXPECT_THAT(store.requests, ElementsAre("small", "large"));

    // The answers come in another order than the requests, and the failure of one product must
    // leave the other one pending.
    store.PurchaseFailed.Raise("large");
    store.PurchaseSucceeded.Raise("small");
    // A repeated success for a purchase already settled grants nothing: the balance stays 10, not
    // 20.
    store.PurchaseSucceeded.Raise("small");
    EXPECT_EQ(Gems(), 10);
    EXPECT_THAT(outcomes, ElementsAre("large failed", "small done"));
    // An offer is recorded under both its product id and its uid. The failed one leaves neither.
    EXPECT_THAT(ShopCatalogue().PurchasedList().items, ElementsAre("small", "small-uid"));
}

TEST_F(PurchaseTest, WhatIsPaidForArrivesOnceAfterItsSellerHasGoneAndItsSuccessorHearsOfIt) {
    ShopBundleOfferPurchase& first = Offer("pack", 10);
    first.OnPurchasePress();
    // The seller goes while its request is open, so the grant cannot depend on the object that
    // asked.
    first.Object().DestroyImmediately();
    StepFrames();
    ShopBundleOfferPurchase& successor = Offer("pack", 10);
    int doneCount = 0;
    successor.OnPurchaseDoneEvent.Add(successor, [&] { ++doneCount; });

    store.PurchaseSucceeded.Raise("pack");

    // One grant of 10, although both the old request and the new offer are for this product.
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(doneCount, 1);
    // The test asks for no flush, so the purchase has to reach the disk by itself to survive a
    // kill.
    EXPECT_TRUE(savedOnDisk.contains("SaveBundlePurchased"));
}

TEST_F(PurchaseTest, ACardAsksOncePerPurchaseAndIsNeverRecordedAsBought) {
    const Event<>& tap = Card("pack", 10)._button->onClick;
    for (int purchase = 1; purchase <= 2; ++purchase) {
        // Each round taps twice before the answer. Two rounds make two requests, not four, and the
        // balance goes from 10 to 20.
        tap.Raise();
        tap.Raise();
        store.PurchaseSucceeded.Raise("pack");
        EXPECT_EQ(Gems(), 10 * purchase);
    }
    EXPECT_EQ(store.requests.size(), 2u);
    // Cards can be bought again, so unlike an offer they leave no entry that would mark them as
    // sold.
    EXPECT_THAT(ShopCatalogue().PurchasedList().items, IsEmpty());
}

TEST_F(PurchaseTest, APurchaseThatCouldNotStartLeavesNothingBehind) {
    const Event<>& tap = Card("pack", 10)._button->onClick;
    // Both sell the same product in different amounts, so the balance shows which of them was
    // granted.
    ShopBundleOfferPurchase& offer = Offer("pack", 500);
    ShoppingManager::ShoppingData().localEngine = nullptr;
    // Neither attempt may stay pending. If the offer's did, the later success would add its 500 to
    // the card's 10. No failure is claimed here, so a counted one would fail the test.
    offer.OnPurchasePress();
    tap.Raise();

    ShoppingManager::ShoppingData().localEngine = store;
    tap.Raise();
    store.PurchaseSucceeded.Raise("pack");
    EXPECT_EQ(Gems(), 10);
    // The offer can still ask after its failed start: the card's second tap and this press are the
    // two requests.
    offer.OnPurchasePress();
    EXPECT_EQ(store.requests.size(), 2u);
}

TEST_F(PurchaseTest, PricesAreDotsUntilTheStoreHasAnswered) {
    store.isOpen = false;
    // Held by reference, so the second check reads the same label after it has changed.
    const Text& cardPrice = *dynamic_cast<ShopBundleView_PurchaseBase&>(Card("pack", 10)).priceText;
    const ShopBundleOfferPurchase& offer = Offer("pack", 10);
    // Two prices are joined to be checked at once: three dots from each make six, and later "9"
    // and "9" make "99".
    EXPECT_EQ(cardPrice.text + offer.GetPrice(), "......");

    store.isOpen = true;
    // No frame is stepped before the check, so the label has to change during the event itself.
    store.Initialized.Raise();
    EXPECT_EQ(cardPrice.text + offer.GetPrice(), "99");
}
