/*
 * Checks ads on two levels: which network serves a request, and whether the rules allow an ad at
 * all. The first fixture installs test networks and holds the ad on screen until the test finishes
 * it with a chosen outcome, collecting the answers in a string. The second leaves the networks
 * alone and changes level, clock and level results before asking the rules.
 */
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/shop/Ads.hpp"
#include "platform/core/Clock.hpp"
#include "platform/vendors/Adivery.hpp"
#include "platform/vendors/TestAds.hpp"
#include "shop/ads/engines/AdManager.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace DrelkAssets::Advertisement;
using testing::ElementsAre;
using Outcome = TestAd::Outcome;

class AdNetworks : public GameTest {
protected:
    AdNetworks() {
        InstallAds();
        TestAds::Current().present = [this](TestAd ad) { onScreen = std::move(ad); };
        AdManager::Initialize();
        // Gives the networks frames to load their first ads, since tests request one straight
        // away.
        StepFrames(5);
    }

    // The result says whether an ad was started. The callbacks append to answers, so a double or
    // missing answer changes the final string.
    bool Request() {
        return AdServiceRewarded().TryShowRewardedAd([this] { answers += "earned "; },
                                                     [this] { answers += "failed "; });
    }

    /// Says which network served.
    std::string Watch(Outcome outcome) {
        EXPECT_TRUE(Request());
        onScreen.finish(outcome);
        return onScreen.network;
    }

    TestAd onScreen;
    std::string answers;
};

TEST_F(AdNetworks, TheSecondNetworkStepsInWhileTheFirstReloadsAndEachAdIsAnsweredOnce) {
    std::vector<std::string> networks;
    for (const Outcome outcome : {Outcome::Watched, Outcome::Skipped, Outcome::Failed}) {
        // The first ad comes from Tapsell. While that network reloads, the second comes from
        // Adivery, and the third request finds neither ready.
        networks.push_back(Watch(outcome));
        networks.push_back(Watch(outcome));
        EXPECT_FALSE(Request());
        // With the time scale at zero the reload must still arrive, so its wait cannot depend on
        // scaled time.
        Time::SetScale(0);
        StepSeconds(AdEngine::DEFAULT_PRELOAD_RETRY_INTERVAL + 0.1f);
    }
    EXPECT_THAT(networks, ElementsAre("Tapsell", "Adivery", "Tapsell", "Adivery", "Tapsell", "Adivery"));
    // Two answers for each outcome, with skipping counted as failure. The three refused requests
    // add nothing.
    EXPECT_EQ(answers, "earned earned failed failed failed failed ");
}

TEST_F(AdNetworks, AnotherPlacementClosingDoesNotEndOrLoseOurAd) {
    // Uses up the first network's ad, so that the next request goes to Adivery, whose listener is
    // called below.
    Watch(Outcome::Skipped);
    ASSERT_TRUE(Request());

    Adivery::Current().Tell(&AdiveryListener::OnRewardedAdClosed, "another placement", false);
    EXPECT_TRUE(AdManager::IsShowingRewardedAd());
    onScreen.finish(Outcome::Watched);

    EXPECT_EQ(answers, "failed earned ");
    EXPECT_FALSE(AdManager::IsShowingRewardedAd());
}

TEST_F(AdNetworks, AFailedLoadIsTriedAgainUntilAnAdComes) {
    // The ads loaded by the fixture are still there, so the two watches below succeed and use them
    // up. Only the reloads go unfilled.
    TestAds::Current().hasFill = false;
    Watch(Outcome::Watched);
    Watch(Outcome::Watched);
    StepSeconds(10);
    EXPECT_FALSE(Request());

    TestAds::Current().hasFill = true;
    StepSeconds(AdEngine::DEFAULT_PRELOAD_RETRY_INTERVAL + 0.1f);
    EXPECT_EQ(Watch(Outcome::Watched), "Tapsell");
}

class AdPlacements : public GameTest {
protected:
    // The saved index counts from zero, so level 12 is stored as 11.
    static void ReachLevel(int level) { SaveStore().SetInt("levelIndex", level - 1); }
    static void PassMinutes(int minutes) { ManualClock::Current().Advance(TimeSpan::FromMinutes(minutes)); }
    static bool IsOffered() { return AdRules().CanUseRewardedAds(AdEnum::RewardedPlayMenu); }
    static void FinishLevel(bool isWin) { PlayerRecord().UpdateLevelResult({.isWin = isWin, .playedLevelNum = 1}); }
};

TEST_F(AdPlacements, RewardedAdsUnlockByLevelAreCappedAcrossARestartAndSparePayingPlayers) {
    ReachLevel(11);
    EXPECT_FALSE(IsOffered());
    ReachLevel(12);
    for (int watched = 0; watched < 3; ++watched) {
        EXPECT_TRUE(IsOffered());
        // The watched ads are heart refills while IsOffered asks about the play menu, so the cap
        // of three is shared between placements.
        AdRules().OnRewardedWatched(AdEnum::RewardedHeartRefill);
    }

    // The cap must come back from the save, or restarting would reset it.
    Restart();
    EXPECT_FALSE(IsOffered());
    PassMinutes(5);
    EXPECT_TRUE(IsOffered());

    PlayerRecord().PurchaseData.AddPurchase(1, "gems", "IRR");
    EXPECT_FALSE(IsOffered());
}

TEST_F(AdPlacements, AnInterstitialNeedsItsLevelGapAndKeepsItsDistanceFromOtherAds) {
    RemoteMonetize().value = {.interstitialAdsEnabled = true};
    MergeAdScriptable& rules = AdRules();
    ReachLevel(50);
    FinishLevel(false);
    FinishLevel(false);
    EXPECT_FALSE(rules.CanUseInterstitialAd());
    // Two lost levels leave the interstitial closed; a win after them opens it.
    FinishLevel(true);
    EXPECT_TRUE(rules.CanUseInterstitialAd());

    rules.OnRewardedWatched(AdEnum::RewardedExtraMoves);
    // A rewarded ad holds interstitials back for five minutes: refused after 4, allowed after 4 +
    // 1.
    PassMinutes(4);
    EXPECT_FALSE(rules.CanUseInterstitialAd());
    PassMinutes(1);
    EXPECT_TRUE(rules.CanUseInterstitialAd());

    rules.OnInterstitialWatched(AdEnum::Interstitial);
    // Two wins fill the level gap after an interstitial, but the ad still has to wait until three
    // minutes have passed.
    FinishLevel(true);
    FinishLevel(true);
    EXPECT_FALSE(rules.CanUseInterstitialAd());
    PassMinutes(3);
    EXPECT_TRUE(rules.CanUseInterstitialAd());
}

TEST_F(AdPlacements, TheHistoryKeepsTheLatestSeventy) {
    AdWatchedInfoTotal history;
    // The interstitial goes in first and MaxInfo entries follow, one more than fits. The oldest is
    // dropped, so the front must be a play menu entry.
    history.AddWatched(AdEnum::Interstitial);
    for (int i = 0; i < AdWatchedInfoTotal::MaxInfo; ++i) {
        history.AddWatched(AdEnum::RewardedPlayMenu);
    }
    EXPECT_EQ(history.infos.size(), 70U);
    EXPECT_EQ(history.infos.front().adType, AdEnum::RewardedPlayMenu);
}

}  // namespace
