/*
 * Checks the rules of the player's balances: counts and timed grants in the wallet, the refill of
 * hearts, price labels, reward draws and what reaches the disk. The fixture subscribes to the
 * wallet's change event when it is built, so `changes` holds the kinds in the order they were
 * announced. Time is moved by PassMinutes on the manual clock, which lets timer strings be
 * compared exactly. The expected numbers rest on a new save that starts with five hearts and no
 * coins.
 */
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/Journal.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "platform/vendors/GameAnalytics.hpp"
#include "services/player/UserId.hpp"
#include "services/rewards/RandomResourceRewardScriptable.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/wallet/ResourcePriceDisplayer_IconAndText.hpp"
#include "support/GameTest.hpp"

using enum ShopEnum;
using testing::Contains;
using testing::ElementsAre;

namespace {

class EconomyTest : public GameTest {
protected:
    EconomyTest() {
        Wallet().OnResourceChangeEvent.AddStatic([this](ShopEnum kind) { changes.push_back(kind); });
    }

    static void PassMinutes(double minutes) { ManualClock::Current().Advance(TimeSpan::FromMinutes(minutes)); }
    static int HeartCount() { return Wallet().GetAmount(Heart); }

    std::vector<ShopEnum> changes;
};

}  // namespace

TEST_F(EconomyTest, AKindThatStandsForSeveralGrantsEachOfThem) {
    const int bombs = Wallet().GetAmount(PowerUpBomb);
    // A change of nothing is not announced: Gem is missing from the list below.
    Wallet().AddAmount(Gem, 0, 0);
    Wallet().AddAmount(PowerUpAll, 2, 0);
    // The single kinds are announced first and the group kind last.
    EXPECT_THAT(changes, ElementsAre(PowerUpRocket, PowerUpBomb, PowerUpDiscoBall, PowerUpAll));
    EXPECT_EQ(Wallet().GetAmount(PowerUpBomb), bombs + 2);

    CaptureLog();
    // Asks for a count and a period at once. The group kind has no timer, which is logged as an
    // error, while its count is still granted.
    Wallet().AddAmount(BoosterAll, 1, 60);
    Wallet().AddAmount(BoosterHammer, -2, 0);
    EXPECT_EQ(SaveStore().GetInt("BoosterCellExploderCount"), 4);
    EXPECT_EQ(Wallet().GetAmount(BoosterShuffle), 4);
    EXPECT_THAT(logLines, Contains("ERROR: AddTimer shop type NOT found :BoosterAll"));
}

TEST_F(EconomyTest, CountsAreReportedAndPeriodsAreNot) {
    GameAnalytics::Initialize();
    // With an amount of 0 only time is granted: the change event is raised, but no resource report
    // is written.
    Wallet().AddAmount(Heart, 0, 30);
    Wallet().AddAmount(Coin, -5, 0);

    const auto reports = Journal::Current().Find("GameAnalytics", "resource");
    ASSERT_EQ(reports.size(), 1);
    // A spend is reported as a positive amount with the direction in `flow`: -5 coins become flow
    // 2 and amount 5.0.
    EXPECT_EQ(reports[0].details.ToString(),
              R"({"flow":2,"currency":"Coin","amount":5.0,"itemType":"none","itemId":"none"})");
    EXPECT_THAT(changes, ElementsAre(Heart, Coin));
}

TEST_F(EconomyTest, EveryBalanceAndIdIsOnDiskByTheEndOfItsFrame) {
    const std::pair<Action, const char*> changesAndKeys[] = {
        {[] { Wallet().AddAmount(Gem, 500, 0); }, "SaveIntGem"},
        {[] { Wallet().AddAmount(BoosterRowB, 1, 0); }, "BoosterRowExploderCount"},
        {[] { Hearts().AddHeart(); }, "SaveIntTimeHeart"},
        {[] { Hearts().TryUseHeart(); }, "SaveIntTimeHeart"},
        {[] { UserId::Value(); }, UserId::SaveKey},
        {[] { PlayerRecord().GetPlayerUid(); }, "SaveStringPlayerUid"},
    };
    for (const auto& [change, key] : changesAndKeys) {
        change();
        StepFrames();
        // Ends the test before the next line, where find() on a missing key would give an end
        // iterator that must not be dereferenced.
        ASSERT_TRUE(SaveStore().HasKey(key)) << key;
        EXPECT_EQ(savedOnDisk[key], SaveStore().Entries().find(key)->second) << key;
    }
}

TEST_F(EconomyTest, HeartsRefillWhileTheGameIsClosedAndKeepTheRunningPeriod) {
    ASSERT_TRUE(Hearts().TryUseHeart());
    PassMinutes(10);
    for (int level = 0; level < 4; ++level) {
        ASSERT_TRUE(Hearts().TryUseHeart());
    }
    EXPECT_FALSE(Hearts().TryUseHeart());

    Restart();
    PassMinutes(55);
    // 65 minutes have passed since the first heart was used: two periods of 30 give two hearts,
    // and 5 minutes of the third leave 25:00. Had the later uses or the restart begun the period
    // anew, 55 minutes would give one heart and 5:00.
    EXPECT_EQ(Hearts().GetReloadTimerString(true), "25:00");
    EXPECT_EQ(HeartCount(), 2);

    // A clock set back by ten hours neither takes hearts away nor adds any.
    PassMinutes(-600);
    Hearts().RefreshReloadingHeartTimer(false);
    EXPECT_EQ(HeartCount(), 2);

    // The refill stops at five however long the absence. The next use then starts a full period,
    // with nothing of the year counted towards it.
    PassMinutes(60 * 24 * 365);
    EXPECT_EQ(Hearts().GetReloadTimerString(true), "00:00");
    EXPECT_EQ(HeartCount(), 5);
    Hearts().TryUseHeart();
    EXPECT_EQ(Hearts().GetReloadTimerString(true), "30:00");
}

TEST_F(EconomyTest, GiftedAndUnlimitedHeartsStandOutsideTheRefill) {
    Wallet().AddAmount(Heart, 20, 0);
    Hearts().TryUseHeart();
    Hearts().RestoreHeart();
    // 5 + 20 - 1 = 24: RestoreHeart adds nothing to a count that is still above the refill's five.
    EXPECT_EQ(HeartCount(), 24);

    HeartCounter().SetIntValue(0);
    // Periods add up: 30 + 45 minutes make 01:15:00. While they run, a heart can be used at a
    // count of 0, and neither the use nor the restore changes that count.
    Wallet().AddAmount(Heart, 0, 30);
    Wallet().AddAmount(Heart, 0, 45);
    EXPECT_TRUE(Hearts().TryUseHeart());
    Hearts().RestoreHeart();
    EXPECT_EQ(HeartCount(), 0);
    EXPECT_EQ(Hearts().GetInfiniteTimerString(), "01:15:00");
    // More than a day.
    Wallet().AddAmount(Heart, 0, 24 * 60);
    EXPECT_EQ(Hearts().GetInfiniteTimerString(), "25:15:00");
}

TEST_F(EconomyTest, APriceLabelFollowsWhetherItCanBePaid) {
    auto& label = Spawn<ResourcePriceDisplayer_IconAndText>([](auto& displayer) {
        displayer.priceText = displayer.Object().template Add<Text>();
        displayer.priceTextColor_hasNotResource = Color::Hex(0xFF0000);
        // {0} is the price and {1} the amount owned, so 9 coins against a price of 10 read 9/10.
        displayer.priceString = "{1}/{0}";
    });
    label.SetResource(Currency(Coin));
    label.SetPrice(10);

    Wallet().AddAmount(Coin, 9, 0);
    EXPECT_FALSE(Currency(Coin).TrySpend(10));
    EXPECT_EQ(label.priceText->text, "9/10");
    EXPECT_EQ(label.priceText->color, label.priceTextColor_hasNotResource);

    Wallet().AddAmount(Coin, 1, 0);
    EXPECT_EQ(label.priceText->color, label.priceTextColor_hasResource);
    EXPECT_TRUE(Currency(Coin).TrySpend(10));
    EXPECT_EQ(label.priceText->text, "0/10");
}

TEST_F(EconomyTest, EveryKindHasANameAndAnIconAndAmountsReadRight) {
    for (const char* language : Localization::kLanguages) {
        Localization::SetLanguage(language);
        // Walks the enum by number, so a kind numbered above PowerUpPropeller would go unchecked.
        for (int kind = 0; kind <= static_cast<int>(PowerUpPropeller); ++kind) {
            EXPECT_NE(ResourceTexts().GetResourceName(ShopEnum{kind}).Translate(), "");
            EXPECT_NE(ResourceIcons().GetSprite(ShopEnum{kind}), ResourceIcons().nullSprite);
        }
    }
    // Coins read as a count even when a period is given. For a bomb the period comes first: 120
    // minutes are whole hours and read 2h, 90 are not and stay 90m, and 0 falls back to the count.
    EXPECT_EQ(ResourceTexts().GetResourceShowText(Coin, 500, 60), "500");
    EXPECT_EQ(ResourceTexts().GetResourceShowText(PowerUpBomb, 1, 120), "2h");
    EXPECT_EQ(ResourceTexts().GetResourceShowText(PowerUpBomb, 1, 90), "90m");
    EXPECT_EQ(ResourceTexts().GetResourceShowText(PowerUpBomb, 3, 0), "×3");
}

TEST_F(EconomyTest, AKindWithoutChanceIsNeverDrawn) {
    auto& box = Assets::Create<RandomResourceRewardScriptable>();
    box.resourceChanceList = {{PowerUpRocket, 1}, {PowerUpBomb, 0}, {PowerUpDiscoBall, 3}};
    std::map<ShopEnum, int> drawn;
    for (int draw = 0; draw < 2000; ++draw) {
        ++drawn[box.GetRandomResourceType()];
    }
    EXPECT_EQ(drawn.count(PowerUpBomb), 0);
    // The weights add up to 4, so 2000 * 3 / 4 = 1500 draws are expected. The standard deviation
    // is about 19, so a tolerance of 100 leaves ample room for chance.
    EXPECT_NEAR(drawn[PowerUpDiscoBall], 1500, 100);
}

TEST_F(EconomyTest, ACountThatADamagedSaveLeftAtAnEndStaysThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // One more step from either end of int would overflow, which is undefined for signed numbers.
    // Each path below has to stop at the end instead.
    SaveStore().SetInt("SaveIntGem", kMost);
    SaveStore().SetInt("SaveIntCoin", kLeast);
    SaveStore().SetInt("SaveIntTimeHeart", kMost);
    SaveStore().SetInt("PlayerDataAd_WatchedCount", kMost);
    PlayerRecord().LevelProgressData.SetAttempts({.AttemptList = {{.levelNum = 3, .attempts = kMost}}});

    Wallet().AddAmount(Gem, 5, 0);
    Wallet().AddAmount(Coin, -5, 0);
    Hearts().AddHeart();
    PlayerRecord().OnStartLevel(3);
    PlayerRecord().AdData.IncreaseRewardedCount();

    EXPECT_EQ(Wallet().GetAmount(Gem), kMost);
    EXPECT_EQ(Wallet().GetAmount(Coin), kLeast);
    EXPECT_EQ(HeartCount(), kMost);
    EXPECT_EQ(PlayerRecord().LevelProgressData.GetAttempts(3), kMost);
    EXPECT_EQ(PlayerRecord().AdData.AdRewardedCount.Value(), kMost);
    // A count at its end is not frozen: a spend still takes off the full five.
    Wallet().AddAmount(Gem, -5, 0);
    EXPECT_EQ(Wallet().GetAmount(Gem), kMost - 5);
}
