/*
 * Checks the shop's stock: that what is sold has a price and a name, that merge items and their
 * remaining counts outlast a restart, that no item is stocked twice, and that balloons stay within
 * their limit. The tests read the shared catalogue and balloon offers directly, and move the
 * manual clock where stock or balloons have to expire.
 */
#include "content/shop/Catalogue.hpp"
#include "content/shop/Store.hpp"
#include "home/play/MergeMenu_PowerupBuy.hpp"
#include "platform/core/Clock.hpp"
#include "platform/scene/Scenes.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/store/ShoppingManager.hpp"
#include "support/GameTest.hpp"

#include <set>

using Monetization::Shopping::ShoppingManager;

namespace {

class ShopCatalogueTest : public GameTest {
protected:
    // Both shelves as JSON, so one string comparison covers every field that gets saved.
    static std::string StockText() {
        return ToJsonText(ShopCatalogue().BundleMergeNormals()) + ToJsonText(ShopCatalogue().BundleMergeSpecials());
    }
};

}  // namespace

TEST_F(ShopCatalogueTest, EverythingOnSaleHasAPriceAndANameAndSurvivesTheRemoteCache) {
    // The store is installed and given two frames before prices are asked for. The empty scene
    // only gives the runtime something to start with.
    InstallStore();
    Scenes::Register("Empty", [](Scene&) {});
    runtime->Start();
    StepFrames(2);

    // Product ids from the rescue offer, the resource bundles, the balloons and the timed offers
    // are gathered first, so one loop checks price and name for them all.
    std::vector<std::string> productIds{RescueBundle().productId};
    for (const ShopResourceBundle& bundle : ShopCatalogue().BundleResources) {
        productIds.push_back(bundle.productId);
    }
    for (const ShopBalloonProduct& product : BalloonOffers().shopBalloonProductList) {
        productIds.push_back(product.productId);
    }
    for (const ShopResourceBundle& offer : ShopCatalogue().AllBundleOffers()) {
        productIds.push_back(offer.productId);
        EXPECT_FALSE(offer.addons.empty()) << offer.uid << " would never show";
        // An addon lost on the way through JSON would make the two lists differ.
        EXPECT_EQ(FromJsonText<ShopResourceBundle>(ToJsonText(offer)).addons, offer.addons);
    }
    for (const std::string& id : productIds) {
        EXPECT_GT(ShoppingManager::GetProductPrice(id), 0) << id;
        EXPECT_NE(LocalizedString(ProductTerm(id)).Translate(), "") << id;
    }
    constexpr int kPackSize = 3;
    for (const ShopResourcePriceClass& unit : ShopCatalogue().resourcePrices) {
        EXPECT_GT(MergeMenu_PowerupBuy::PackPrice(unit.price, kPackSize), 0) << ToString(unit._type) << " for nothing";
    }
}

TEST_F(ShopCatalogueTest, TheStockAndWhatIsLeftOfItLastAcrossRunsUntilItsTimeIsUp) {
    const auto special = ShopCatalogue().BundleMergeSpecials().front();
    const int fullCount = special->numberToBuy;
    EXPECT_EQ(ShopCatalogue().BungleMergePurchasedOnce(special), special);
    // Stock is matched by identity, not by content, so a copy with equal fields buys nothing. The
    // count after the restart confirms it: only one purchase was deducted.
    EXPECT_EQ(ShopCatalogue().BungleMergePurchasedOnce(special->ShallowCopy())->numberToBuy, 0) << "a lookalike";
    // Taken after the purchase, so the text already holds the reduced count.
    const std::string stock = StockText();

    Restart();
    EXPECT_EQ(StockText(), stock);
    EXPECT_EQ(ShopCatalogue().BundleMergeSpecials().front()->numberToBuy, fullCount - 1);

    // At the exact moment the timer ends the stock is renewed: the count is full again and a new
    // timer lies ahead.
    ManualClock::Current().SetUtcNow(ShopCatalogue().GetBundleTimer());
    EXPECT_EQ(ShopCatalogue().BundleMergeSpecials().front()->numberToBuy, fullCount);
    EXPECT_GT(ShopCatalogue().GetBundleTimer(), DateTime::UtcNow());
}

TEST_F(ShopCatalogueTest, NoChainIsStockedTwiceAtOneLevelEvenIfThatLeavesAShelfShort) {
    // A new player has two chains, and there is room for three items at each of three levels.
    std::set<std::pair<MergeItemEnum, int>> distinct;
    for (const auto& bundle : ShopCatalogue().BundleMergeNormals()) {
        // The insertion fails on a pair seen before. Two chains at three levels give 2 x 3 = 6
        // pairs for nine places, so three places stay empty.
        EXPECT_TRUE(distinct.emplace(bundle->itemInfo.type, bundle->itemInfo.level).second);
        EXPECT_GT(bundle->price, 0);
    }
    EXPECT_EQ(distinct.size(), 6u);
}

TEST_F(ShopCatalogueTest, AtMostFourBalloonsAreUpAndTheirUidsNeverRepeat) {
    BalloonScriptable& balloons = BalloonOffers();
    const auto mergeOften = [&](int level) {
        // A single merge need not release a balloon, so many are made: enough to fill the limit of
        // four at level 4, while level 2 must release none.
        for (int merge = 0; merge < 30; ++merge) {
            balloons.AddActiveBundle({}, {MergeItemEnum::Item1, level});
        }
        return balloons.ActiveBundles().list;
    };
    EXPECT_TRUE(mergeOften(2).empty());
    EXPECT_EQ(mergeOften(4).size(), 4u);

    ManualClock::Current().Advance(TimeSpan::FromMinutes(61));
    const std::vector<ShopBalloonBundle> later = mergeOften(5);
    ASSERT_EQ(later.size(), 4u);
    // The first four balloons have expired, but numbering goes on from them, so the next uid ends
    // in 5 instead of starting over.
    EXPECT_EQ(later.front().uid, "BalloonSoUid_5");
    EXPECT_EQ(later.front().product.productId, "balloon_5");
}
