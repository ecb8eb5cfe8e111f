/*
 * Checks the merge catalogue's data rules: saved JSON, collection records, unlock keys, prices and
 * what chests draw. The tests work on the shared catalogue, chest and save objects directly, with
 * no garden scene. Several change that state step by step, so later expectations rest on the
 * earlier calls.
 */
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "merge/bubbles/MergeBubbleClass.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/catalogue/ChestHolderScriptable.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Lists.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/saved/SavedValues.hpp"
#include "support/GameTest.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using CatalogueTest = GameTest;

TEST_F(CatalogueTest, SavesKeepTheirForm) {
    // Item types are saved as enum numbers, Item4 as 3 and Item21 as 34. Reordering the enum would
    // therefore turn the items of existing saves into others.
    EXPECT_EQ(ToJsonText(MergeItemInfoClass{MergeItemEnum::Item4, 2}), R"({"type":3,"level":2})");
    EXPECT_EQ(
        ToJsonText(MergeBubbleSaveDataClass{
            {{"a", {1.5f, 2.5f, -0.5f}, {{MergeItemEnum::Item21}}, MergeBubbleEnum::Balloon}}}),
        R"({"bubbles":[{"id":"a","pos":{"x":1.5,"y":2.5,"z":-0.5},"itemInfos":[{"type":34,"level":1}],"type":1}]})");

    const MergeItemInfoClass item{MergeItemEnum::Item7, 3};
    // Asking also records the item: the first call says it is new and writes its key, so the
    // second says it is not. The key joins type and level, here Item7 and 3.
    EXPECT_TRUE(MergeCatalogue().IsNewCollectionItem(item));
    EXPECT_FALSE(MergeCatalogue().IsNewCollectionItem(item));
    EXPECT_EQ(SaveStore().GetInt("itemUnlockItem73"), 1);
    EXPECT_TRUE(MergeCatalogue().HasCollectionGift_OneWorldItems(1));
    EXPECT_FALSE(MergeCatalogue().HasCollectionGift_OneWorldItems(2));
    // Item7 at level 3 is the one gift waiting, so collecting it leaves none in any world.
    MergeCatalogue().GetItemPack(item.type)->SetRewardCollected(item.level);
    EXPECT_FALSE(MergeCatalogue().HasCollectionGift_AllItems());
}

TEST_F(CatalogueTest, EveryLevelHasAKeyOfItsOwnAndOnlyChainsThatMergeHaveMoreThanOne) {
    std::set<std::string> keys;
    for (const MergeItemHolderClass& chain : MergeCatalogue().GetMergeItems()) {
        for (int level = 1; level <= chain.MaxLevel(); ++level) {
            // `second` is false when the key was already in the set. Names and levels are joined
            // without a separator, so Item1 at level 11 would share a key with Item11 at level 1.
            EXPECT_TRUE(keys.insert(chain.ItemUnlockKey(level)).second) << chain.ItemUnlockKey(level);
        }
        // Three chests side by side would otherwise merge, for the merge rule looks only at levels.
        const bool opensOnATap = chain.type == MergeItemEnum::Chest1 || chain.type == MergeItemEnum::GemBag1;
        // The equality works both ways: a chest or gem bag must have exactly one level, and any
        // other chain must have more.
        EXPECT_EQ(chain.MaxLevel() == 1, opensOnATap) << ToString(chain.type);
    }
}

TEST_F(CatalogueTest, PricesSurviveLevelsAndListsThatDoNotFit) {
    struct Case {
        std::vector<int> prices;
        int level;
        int price;
        int discount;
    };
    // Levels outside the list take the price at the nearer end, 9 giving 25 and 0 giving 10, and
    // carry no discount. Only level 3 itself gets the 5 off. An empty list yields 0 for both.
    const Case cases[] = {{{10, 20, 25}, 1, 10, 0},
                          {{10, 20, 25}, 2, 20, 0},
                          {{10, 20, 25}, 3, 25, 5},
                          {{10, 20, 25}, 9, 25, 0},
                          {{10, 20, 25}, 0, 10, 0},
                          {{0, 20}, 2, 20, 0},
                          {{}, 1, 0, 0}};
    for (const Case& test : cases) {
        MergeCatalogue().normalItemBuyPrices = test.prices;
        const auto [price, discount] = MergeCatalogue().GetItemBuyPrice(MergeItemRarity::Normal, test.level);
        EXPECT_EQ(std::pair(price, discount), std::pair(test.price, test.discount)) << "level " << test.level;
    }
    EXPECT_EQ(MergeCatalogue().GetSellPrice({MergeItemEnum::Item1, 99}), MergeCatalogue().sellPrices.back());
    EXPECT_NE(MergeCatalogue().GetSellPrice({MergeItemEnum::Special1, 1}), MergeCatalogue().sellPrices.front());
}

TEST_F(CatalogueTest, ChestsDrawOnlyUnlockedOrdinaryChainsAndNoMoreThanTheyAimFor) {
    const auto chainsDrawn = [](int aim) {
        ChestContents().normalChestTypeChance = AnimationCurve::Constant(aim);
        std::set<MergeItemEnum> all;
        // The contents are random, so the chains of forty chests are gathered before comparing; a
        // single chest may miss chains that are unlocked.
        for (int chest = 0; chest < 40; ++chest) {
            const auto items = ChestContents().GetChestItems();
            std::set<MergeItemEnum> chains;
            std::ranges::transform(items, std::inserter(chains, chains.end()), &MergeItemInfoClass::type);
            EXPECT_EQ(items.size(), 7U);
            EXPECT_LE(Lists::Count(chains), aim);
            // This moves the entries out of `chains`, so the chest's own count has to be checked
            // before it.
            all.merge(chains);
        }
        return all;
    };
    using enum MergeItemEnum;
    // Aiming for 7 chains still gives two, as no more are unlocked at the start. Level 50 then
    // adds Item3, and the stars add Item4 to Item7; each step builds on the one before.
    EXPECT_EQ(chainsDrawn(7), std::set({Item1, Item2}));
    SaveStore().SetInt("levelIndex", 50);
    EXPECT_EQ(chainsDrawn(1), std::set({Item1, Item2, Item3}));
    StarsEarned().SetIntValue(9999);
    EXPECT_EQ(chainsDrawn(2), std::set({Item1, Item2, Item3, Item4, Item5, Item6, Item7}));
}

}  // namespace
