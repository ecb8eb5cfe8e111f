/*
 * Checks how rewards reach the player: icons flying to the wallet, the rewarding menu, the daily
 * reward, collection gifts and reward previews. The wallet is paid before the icons fly, and
 * during the flight the coins under way are held back from the amount it reports. Tests therefore
 * compare amounts in flight, after landing, and across a scene change or restart. The menu tests
 * watch for double payment and for leftovers of an earlier opening.
 */
#include "content/SceneNames.hpp"
#include "content/home/DailyReward.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "home/collection/MergeCollectionCell.hpp"
#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "home/daily/MergeMenu_DailyReward.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/hud/HUDButton_Menus.hpp"
#include "home/menus/MergeMenu_Rewarding.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "home/rewards/RewardFlyEnum.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "home/rewards/RewardPreviewMaster.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Localization.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "services/wallet/ShopResourceClass.hpp"
#include "support/HomeTest.hpp"

#include <algorithm>

namespace {

class RewardsTest : public HomeTest {
protected:
    static int Coins() { return Wallet().GetAmount(ShopEnum::Coin); }

    // The wallet has to be paid before the flight is shown, because the flight only holds back and
    // releases what is already there. It adds nothing of its own.
    static void Grant(const std::vector<ShopResourceClass>& rewards) {
        for (const ShopResourceClass& reward : rewards) {
            Wallet().AddAmount(reward.type, reward.count, reward.minutes);
        }
        RewardMaster::instance->GetRewardMasterFly().ShowRewards(rewards, RewardFlyEnum::ShineAndFade);
    }

    static void NextDay() { ManualClock::Current().Advance(TimeSpan::FromDays(1)); }

    // Asks the daily menu to offer itself again, then leaves it half a second to open or to stay
    // away.
    void OfferDailyReward() {
        Scenes::Find<MenuMaster_DailyReward>()->CallAgainToOpen();
        StepSeconds(0.5f);
    }
};

TEST_F(RewardsTest, FlightsLeaveTheWalletWhereTheGrantPutIt) {
    OpenHome();
    const int before = Coins();
    // More icons than there are places for them.
    Grant({{ShopEnum::Coin, 25},
           {ShopEnum::BoosterAll, 1},
           {ShopEnum::PowerUpAll, 1},
           {ShopEnum::BoosterAll, 1},
           {ShopEnum::PowerUpAll, 1}});
    EXPECT_EQ(Scenes::FindAll<RewardMaster_FlyObjectPref>().size(), 15U);

    // The 25 coins are already in the wallet, but the amount drops back to the old one while their
    // icons are on the way.
    ASSERT_TRUE(StepUntil([&] { return Coins() == before; }, 3));
    StepSeconds(6);
    EXPECT_EQ(Coins(), before + 25);
    // No icon may be left behind once the amount has settled.
    EXPECT_EQ(Scenes::Find<RewardMaster_FlyObjectPref>(), nullptr);
}

TEST_F(RewardsTest, CoinsSpentWhileTheRewardIsOnShowAreNotTakenTwice) {
    OpenHome();
    // Starting from zero makes any amount that is taken away twice show up as a negative one.
    Wallet().AddAmount(ShopEnum::Coin, -Coins(), 0);
    Grant({{ShopEnum::Coin, 25}});
    // Spends 20 of the 25, leaving 5. Holding back the full 25 after that would show 5 - 25 = -20,
    // so the amount held back has to stop at what is left.
    Wallet().AddAmount(ShopEnum::Coin, -20, 0);
    int least = Coins();
    // It never settles: the whole flight is watched.
    EXPECT_FALSE(StepUntil(
        [&] {
            // The condition samples the amount and always returns false, so the lowest value over
            // the full six seconds is kept.
            least = std::min(least, Coins());
            return false;
        },
        6));
    EXPECT_EQ(least, 0);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Scenes::Find<RewardMaster_FlyObjectPref>(), nullptr);
}

TEST_F(RewardsTest, CoinsInFlightSurviveLeavingTheSceneAndQuitting) {
    OpenHome();
    const int before = Coins();
    Grant({{ShopEnum::Coin, 25}});
    ASSERT_TRUE(StepUntil([&] { return Coins() == before; }, 3));
    // Loading a scene cuts the flight short, and the coins held back are in the amount again
    // within two frames.
    Scenes::Load(SceneNames::kHome);
    StepFrames(2);
    EXPECT_EQ(Coins(), before + 25);

    Grant({{ShopEnum::Coin, 25}});
    // Waits until the second grant is held back as well, so the restart happens with 25 coins in
    // flight; they must come back as part of the 50.
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 25; }, 3));
    Restart();
    EXPECT_EQ(Coins(), before + 50);
}

TEST_F(RewardsTest, EachRewardingRequestGetsItsOwnOpening) {
    OpenHome();
    std::string claims;
    // Both requests are made before any frame runs. They must not merge or replace one another,
    // and each callback belongs to its own reward.
    MenuMaster_Rewarding::Instance->CallOpenMenu({{ShopEnum::Heart, 1}}, [&] { claims += "heart "; });
    MenuMaster_Rewarding::Instance->CallOpenMenu({{ShopEnum::PowerUpBomb, 2}}, [&] { claims += "bombs "; });
    for (const ShopEnum expected : {ShopEnum::Heart, ShopEnum::PowerUpBomb}) {
        StepSeconds(1.8f);
        // By now the reward stands in the menu, but its claim button is not yet there.
        EXPECT_FALSE(Shows("ClaimReward"));
        EXPECT_EQ(Named("RewardingMenu").FindInChildren<RewardMaster_FlyObjectPref>()->Reward().type, expected);
        Tap("ClaimReward");
    }
    EXPECT_EQ(claims, "heart bombs ");
    EXPECT_FALSE(MergeMenuManager::instance->HasMenuInQueue());
}

TEST_F(RewardsTest, TheDailyRewardIsGivenOnceADayAndItsSlotsStartAfresh) {
    OpenHome();
    // Two days make a full round worth 10 + 200 = 210, so eight claims are four rounds, or 840
    // coins.
    DailyRewards().dayRewardList = {{{{ShopEnum::Coin, 10}}}, {{{ShopEnum::Coin, 200}}}};
    const int before = Coins();
    // Into the second week, with the same menu all along.
    for (int day = 0; day < 8; ++day) {
        NextDay();
        OfferDailyReward();
        Tap("ClaimDaily");
        // A second tap and a second offer on the same day must both come to nothing.
        Tap("ClaimDaily");
        StepSeconds(0.5f);
        OfferDailyReward();
        ASSERT_FALSE(Shows("ClaimDaily"));
    }
    StepSeconds(5);
    EXPECT_EQ(DailyRewards().ClaimCount(), 8);
    EXPECT_EQ(Coins(), before + 4 * 210);

    NextDay();
    OfferDailyReward();
    // After eight openings of the same menu its two slots hold one icon each, with none left from
    // earlier days.
    EXPECT_EQ(Named("DailyRewardMenu").FindAllInChildren<RewardMaster_FlyObjectPref>().size(), 2U);
}

TEST_F(RewardsTest, NoDailyRewardShowsWithoutDays) {
    OpenHome();
    // With an empty list there is no slot to choose, so the menu must stay shut even on a new day.
    DailyRewards().dayRewardList.clear();
    NextDay();
    OfferDailyReward();
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_F(RewardsTest, ACollectionGiftIsPaidOnce) {
    // Takes the first chain whose worldOpen is 1. The result is used unchecked, so the catalogue
    // must contain one.
    const MergeItemHolderClass& chain =
        *std::ranges::find(MergeCatalogue().mergeItems, 1, &MergeItemHolderClass::worldOpen);
    // Unlocked before the scene opens, so the button's badge is already lit when the home scene
    // appears.
    chain.SetItemUnlocked(1);
    OpenHome();
    const int before = Wallet().GetAmount(ShopEnum::Gem);
    const auto& badge = Named("CollectionButton").Get<HUDButton_Collection>().badgeMarker;
    EXPECT_TRUE(badge->Object().IsActiveSelf());

    // The cell is tapped twice, yet the gems are paid once and the badge goes out.
    for (const char* button : {"CollectionButton", "CollectionCell", "CollectionCell"}) {
        Tap(button);
    }
    StepSeconds(5);
    EXPECT_EQ(Wallet().GetAmount(ShopEnum::Gem), before + MergeCatalogue().FoundItemGemReward);
    EXPECT_FALSE(badge->Object().IsActiveSelf());
}

TEST_F(RewardsTest, TheAlbumsArrowsPointOnAlongEachChainTheWayThePlayerReads) {
    // The direction is 1 for English and -1 for Persian, and serves as the expected x scale and as
    // the sign of the arrow's offset from its cell.
    for (const auto& [language, onwards] : {std::pair{Localization::kEnglish, 1.0f}, {Localization::kPersian, -1.0f}}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        OpenHome();
        Tap("CollectionButton");
        StepSeconds(1);
        int shown = 0;
        for (const MergeCollectionCell* cell : Named("Menus").FindAllInChildren<MergeCollectionCell>()) {
            const SceneObject& arrow = *cell->arrowObject;
            // Arrows that do not show are passed over, as their place and scale mean nothing to
            // the player.
            if (arrow.IsActiveInHierarchy()) {
                EXPECT_EQ(arrow.LocalScale().x, onwards) << "its drawing points right";
                // In Persian the arrow stands to the left, so a negative offset times -1 is again
                // above zero.
                EXPECT_GT((arrow.Position().x - cell->Object().Position().x) * onwards, 0) << "it stands on that side";
                ++shown;
            }
        }
        // Without this the test would pass when no arrow showed at all.
        EXPECT_GT(shown, 0);
    }
}

TEST_F(RewardsTest, APreviewOpensTowardsTheMiddleOfTheScreenAndGoesAtATouchElsewhere) {
    OpenHome();
    for (const float y : {500.0f, -500.0f}) {
        RewardPreviewMaster::Instance->ShowReward(Named("Menus"), {0, y, 0}, {{ShopEnum::Gem, 1}, {ShopEnum::Coin, 2}});
        StepFrames();
        const auto previews = Scenes::FindAll<RewardPreviewDisplayer>();
        // The second preview replaces the first, so there is one at a time.
        ASSERT_EQ(previews.size(), 1U);
        // The panel must lie on the opposite side of its anchor: for y = 500 its own y is
        // negative, for -500 positive, and the product is below zero both times.
        EXPECT_LT(previews[0]->bgRect->LocalPosition().y * y, 0);
    }
    Tap("Camera");
    EXPECT_FALSE(Shows("RewardPreview"));
}

}  // namespace
