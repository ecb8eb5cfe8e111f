/*
 * Follows the seven-stage road from joining to the treasure or the loss. SetUp leaves each test on
 * the road at stage 0 of 7 with ten players, and ComeHome then reports a win or a loss by loading
 * the home scene again. How long a test steps afterwards decides whether the result has been shown
 * or only recorded.
 */
#include "content/liveops/SevenTrials.hpp"
#include "liveops/LiveOpsTest.hpp"
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"
#include "services/profile/ProfileVisualView.hpp"

using enum LiveOpsState;

namespace {

class RoadTest : public LiveOpsTest {
protected:
    void SetUp() override {
        Launch();
        Tap("Join");
        StepSeconds(3);
        Tap("SetOut");
    }

    void Launch() { LiveOpsTest::Launch(11, "SevenTrials"); }
    // Counts the figures drawn in the crowd, which may be fewer than the players remaining, so the
    // two are compared with GE below.
    static int FiguresStanding() { return Lists::Count(Named("Crowd").FindAllInChildren<ProfileVisualView>()); }
};

TEST_F(RoadTest, SevenWinsThinTheCrowdAndPayAShareOnce) {
    int players = 10;
    for (int stage = 1; stage <= 7; ++stage) {
        ComeHome(/*isWin=*/true, 6);
        EXPECT_EQ(TextOf("StageCount"), fmt::format("{}/7", stage));
        // Stores the new count and hands back the old one, so each stage is checked against the
        // one before.
        const int playersBefore = std::exchange(players, SevenTrials().ParticipantRemainCount());
        EXPECT_EQ(TextOf("PlayerCount"), fmt::format("{}/10", players));
        EXPECT_LT(players, playersBefore);
        EXPECT_GE(players, FiguresStanding());
    }
    EXPECT_EQ(players, 3);
    // Whole division: three players left means 10000 / 3 = 3333 gems.
    const int share = 10000 / players;
    EXPECT_TRUE(ServerHears(fmt::format("stageReached.7_gemReward.{}", share)));

    Launch();
    const int gems = Gems();
    StepSeconds(3);
    Tap("ClaimTreasure");
    // The second launch proves that the claim was saved: the gems are still there and the event is
    // Hidden, so the share cannot be claimed twice.
    Launch();
    EXPECT_EQ(Gems(), gems + share);
    EXPECT_EQ(SevenTrials().CurrentState(), Hidden);
}

TEST_F(RoadTest, ALossThatWasNeverShownIsShownInTheNextRun) {
    // A tenth of a second is enough to record the loss but not to show it.
    ComeHome(/*isWin=*/false, 0.1f);
    ASSERT_EQ(SevenTrials().CurrentState(), Lost);

    Launch();
    StepSeconds(2);
    Tap("LeaveRoad");
    Advance(24);
    Launch();
    Tap("Join");
    StepSeconds(1);
    EXPECT_EQ(TextOf("StageCount"), "0/7");
    EXPECT_EQ(FiguresStanding(), 10);
}

TEST_F(RoadTest, ClosingInMidJumpLeavesNobodyStandingOnTheWater) {
    ComeHome(/*isWin=*/true, 0.1f);
    ASSERT_TRUE(StepUntil([] { return Shows("Crowd"); }));
    Tap("Close");
    Tap("RoadButton");
    StepSeconds(0.5f);
    // Ten set out and the first win drops two, so 8 must stand even though the jump was never seen
    // to its end.
    EXPECT_EQ(FiguresStanding(), 8) << "the two at the front fall";
}

TEST_F(RoadTest, AWinAfterTheTimeIsUpCountsForNothing) {
    Advance(25);
    ComeHome(/*isWin=*/true);
    EXPECT_EQ(SevenTrials().StageNumberReached(), 0);
    EXPECT_FALSE(Shows("RoadButton"));
    // The first homecoming only puts the expired run away; the new offer comes with the next one.
    ComeHome(/*isWin=*/true);
    EXPECT_TRUE(Shows("Join"));
}

TEST_F(RoadTest, AStageThatADamagedSaveLeftBeforeTheStartReadsAsTheStart) {
    // From -1 a plain increment would give 0, so reaching 1 shows that the win counts from the
    // corrected stage.
    for (const int damaged : {std::numeric_limits<int>::min(), -1}) {
        SaveStore().SetInt("SevenTrials_StageNumberReached", damaged);
        EXPECT_EQ(SevenTrials().StageNumberReached(), 0) << damaged;
        ComeHome(/*isWin=*/true, 0.1f);
        EXPECT_EQ(SevenTrials().StageNumberReached(), 1) << damaged;
    }
}

}  // namespace
