/*
 * Plays through the way from the home scene into a level, with its detours for missing hearts and
 * power-ups, and through the chest that a win drops. The tests set exact wallet amounts, tap
 * buttons by name, and then compare the wallet, the opened menus and the active scene. Chest tests
 * raise the level-result event themselves in place of a played level.
 */
#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/shop/Catalogue.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "home/hud/HUDRewardDrop.hpp"
#include "home/play/MergeMenu_PowerupBuy.hpp"
#include "home/queue/MenuEnum.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"
#include "support/HomeTest.hpp"

namespace {

using testing::ElementsAre;
using PlayMenuTest = HomeTest;

int Owned(ShopEnum kind) {
    return Wallet().GetAmount(kind);
}

// Adds the difference, which may be negative: with 5 owned and 2 wanted it adds -3.
void Own(ShopEnum kind, int count) {
    Wallet().AddAmount(kind, count - Owned(kind), 0);
}

TEST_F(PlayMenuTest, PlayingTakesOneHeartAndTheChosenPowerupsHoweverOftenItIsTapped) {
    OpenHome(14);
    Own(ShopEnum::PowerUpRocket, 2);
    Own(ShopEnum::PowerUpBomb, 2);
    // Grants 30 minutes of use and no pieces, so the orb can be chosen while its count stays the
    // same.
    Wallet().AddAmount(ShopEnum::PowerUpDiscoBall, 0, 30);
    const int orbs = Owned(ShopEnum::PowerUpDiscoBall);
    // The second tap on the bomb takes the choice back, which is why both bombs are still owned at
    // the end.
    for (const char* button : {"PlayButton", "Rocket", "Bomb", "Bomb", "Orb", "StartLevel"}) {
        Tap(button);
    }
    const float pressedAt = Time::Now();
    // The second press goes straight to the input at the button's place, with no stepping in
    // between, to catch a start that would run twice. One heart of five is taken all the same.
    const Vector2 again = ScreenPoints::Of(Named("StartLevel"));
    InputFeed::Press(again);
    InputFeed::Release(again);

    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == SceneNames::kLevel; }));
    EXPECT_NEAR(Time::Now() - pressedAt, 2.6f, 0.15f);
    EXPECT_EQ(Owned(ShopEnum::Heart), 4);
    EXPECT_EQ(Owned(ShopEnum::PowerUpRocket), 1);
    EXPECT_EQ(Owned(ShopEnum::PowerUpBomb), 2);
    EXPECT_EQ(Owned(ShopEnum::PowerUpDiscoBall), orbs);
    EXPECT_TRUE(LevelHolder().IsPowerupActive(ShopEnum::PowerUpDiscoBall));
}

TEST_F(PlayMenuTest, WithoutAHeartItOffersARefillAndComesBack) {
    OpenHome();
    // Uses up hearts until the calculator refuses, whatever number the player began with.
    while (Hearts().TryUseHeart()) {
    }
    // One gem short of the price, so the first tap on the buy button must give no hearts.
    Own(ShopEnum::Gem, ShopCatalogue().heartRefillPrice - 1);
    for (const char* button : {"PlayButton", "StartLevel", "BuyHearts"}) {
        Tap(button);
    }
    EXPECT_EQ(Owned(ShopEnum::Heart), 0);

    Wallet().AddAmount(ShopEnum::Gem, 1, 0);
    Tap("BuyHearts");
    StepSeconds(1);
    EXPECT_EQ(Owned(ShopEnum::Heart), 5);
    EXPECT_EQ(Owned(ShopEnum::Gem), 0);
    // Once the hearts are bought, the level menu returns by itself.
    EXPECT_THAT(opened, ElementsAre(MenuEnum::PlayLevel, MenuEnum::HeartRefill, MenuEnum::PlayLevel));
}

TEST_F(PlayMenuTest, APowerupThatHasRunOutIsSoldByThePack) {
    // Three at 150 make 450 and sell for 400, while three at 250 make 750 and sell for 800: prices
    // go to whole hundreds, and a tie goes to the even one.
    EXPECT_EQ(MergeMenu_PowerupBuy::PackPrice(150, 3), 400);
    EXPECT_EQ(MergeMenu_PowerupBuy::PackPrice(250, 3), 800);

    OpenHome(14);
    const int price = MergeMenu_PowerupBuy::PackPrice(ShopCatalogue().GetResourcePrice(ShopEnum::PowerUpRocket), 3);
    // A price of zero would let the gem check below pass without a real payment.
    ASSERT_GT(price, 0);
    Own(ShopEnum::PowerUpRocket, 0);
    Own(ShopEnum::Gem, price + 7);
    // Tapping a power-up that the player has none of leads to its purchase menu instead of
    // choosing it.
    for (const char* button : {"PlayButton", "Rocket", "BuyPowerup"}) {
        Tap(button);
    }
    StepSeconds(4);
    EXPECT_EQ(Owned(ShopEnum::PowerUpRocket), 3);
    EXPECT_EQ(Owned(ShopEnum::Gem), 7);
    EXPECT_THAT(opened, ElementsAre(MenuEnum::PlayLevel, MenuEnum::PowerupBuy, MenuEnum::PlayLevel));
}

TEST_F(PlayMenuTest, OnlyAWinDropsAChestAndItIsCountedWhenItLands) {
    OpenHome();
    HUDButton_Chest& chest = Named("ChestButton").Get<HUDButton_Chest>();
    // The loss and the win both raise the event, so a count of 1 shows that the loss gave nothing.
    for (const bool isWin : {false, true}) {
        PlayerRecord().UpdateLevelResult({.isWin = isWin});
        HomeEvents().OnPlayerLevelResultUpdatedEvent.Raise();
    }
    // The saved count rises at once, but the button goes on showing 0 until the falling chest has
    // landed.
    EXPECT_EQ(ChestsWaiting().intValue(), 1);
    EXPECT_EQ(chest.amount_show(), 0);

    StepSeconds(HUDRewardDrop::instance->DropDuration() + 0.2f);
    EXPECT_EQ(chest.amount_show(), 1);
}

TEST_F(PlayMenuTest, AChestCountSpoiltBelowZeroShowsNoneAndTheNextWinGivesOne) {
    // The bad count is stored before the scene opens, so the button meets it on its first reading.
    ChestsWaiting().SetIntValue(-3);
    OpenHome();
    HUDButton_Chest& chest = Named("ChestButton").Get<HUDButton_Chest>();
    EXPECT_EQ(chest.amount_show(), 0);

    PlayerRecord().UpdateLevelResult({.isWin = true});
    HomeEvents().OnPlayerLevelResultUpdatedEvent.Raise();
    StepSeconds(HUDRewardDrop::instance->DropDuration() + 0.2f);
    // The win starts from zero and not from the stored value, which would have given -3 + 1 = -2.
    EXPECT_EQ(chest.amount_show(), 1);
}

}  // namespace
