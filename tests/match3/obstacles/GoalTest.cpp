/*
 * Checks how level goals find their targets, count down and decide a level. The tests cover goals
 * read from the board, from spawners and from spills still to come, the gem goal with its reward,
 * and a last move whose effects outlast it. The boards are played through the ObstacleTest
 * fixture, and setUpScene has to be filled before Play where a scene needs extra objects.
 */
#include "ObstacleTest.hpp"
#include "content/match3/HelperPowerups.hpp"
#include "content/match3/obstacles/ObstacleGoals.hpp"
#include "content/services/Economy.hpp"
#include "match3/level/LevelTarget_Gem.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

namespace {

// Target is what the goal shows at the start. It can differ from the number of hits: a cupboard
// shows 8 cups but takes 9 hits, as the first one only opens it.
struct GoalCase {
    std::string_view goal;
    std::string_view board;
    int target;
    /// On the top left cell.
    int hitsToComplete;
};

TEST_F(ObstacleTest, EachGoalAsksForWhatTheBoardHoldsAndCountsItDown) {
    constexpr GoalCase kCases[] = {
        {"alarm-clock", "AC", 1, 1},
        {"amber", "AM", 1, 2},
        {"block", "B3", 1, 3},
        {"color-block", "CBg2", 1, 2},
        {"cupboard", "CU +\n+ +", 8, 9},
        {"decor-ball", "DBrg +\n+ +", 4, 4},
        {"egg", "EG", 1, 3},
        {"honey-pot", "HP", 1, 2},
        {"ice-sculpture", "IS +\n+ +", 1, 5},
        {"ice", "r\n[floor]\nI2", 1, 2},
        {"leaf", "r\n[covers]\nL", 1, 1},
        {"safe", "SA +\n+ +", 1, 5},
        {"stone-statue", "ST2", 1, 2},
        {"teapot", "TP\n[spawners]\na\n[spawner a]\nspawn = TP x2", 3, 3},
        {"vase", "VA", 1, 2},
    };
    for (const auto& [goal, board, target, hitsToComplete] : kCases) {
        Play(board, fmt::format("goal = {}", goal));
        EXPECT_EQ(Goal().Label(), std::to_string(target)) << goal;
        int hits = 0;
        // The limit of 20 ends the loop when a goal cannot be met, and the count then fails the
        // check below. Settling before each hit lets the next piece drop in, which the teapot case
        // needs: one on the board and two from the spawner make 3.
        for (; !Goal().IsCompleted() && hits < 20; ++hits) {
            Settle();
            Hit(0, 0);
        }
        EXPECT_EQ(hits, hitsToComplete) << goal;
    }
}

TEST_F(ObstacleTest, TheHoneyGoalWaitsForPotsThatASpawnerStillHolds) {
    Play("r\n[floor]\nH\n[spawners]\na\n[spawner a]\nspawn = HP x1", "goal = honey");
    // Clears the dot and the honey below it. No honey is left, but the spawner still holds a pot,
    // so 0 on the label does not yet mean completed.
    Hit(0, 0);
    EXPECT_EQ(Goal().Label(), "0");
    EXPECT_FALSE(Goal().IsCompleted());
    Settle();
    HitTimes(2, 0, 0);
    StepSeconds(1);
    // The board has a single cell, so the spill lays one honey and one hit removes it.
    Hit(0, 0);
    EXPECT_TRUE(Goal().IsCompleted());
}

TEST_F(ObstacleTest, GemsStartFromTheLevelsWorthAndGrowWithGemsAndTheFinishBonus) {
    setUpScene = AddHelperPowerups;
    LevelTarget_Gem& gems = GemGoal();
    Play("r", "goal = gem\ndifficulty = hard");
    EXPECT_EQ(gems.CurrentValue(), gems.startValueHard);

    // The reward has to come out the same whether the player watches the finishing powerups or
    // skips them.
    for (const bool skips : {false, true}) {
        Play("GM # # * # # # *", "goal = gem\npalette = gem\ndifficulty = hard");
        Record(gems.Completed, 'C');
        Hit(0, 0);
        Tap(3, 0);
        Settle();
        EXPECT_EQ(gems.Label(), "1") << "a powerup of the player's own earns nothing";

        Record(Runner().Win, 'W');
        Runner().SetSkipFinishPowerups(skips);
        // Without moves left the level goes into its finish, where the second powerup remains to
        // be used.
        Runner().SetCurrentLimit(0);
        ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
        // The gem goal's Completed has not been raised by the time of the win, or a 'C' would
        // stand before the 'W'.
        EXPECT_EQ(std::exchange(events, ""), "W");
        EXPECT_EQ(static_cast<IRewardItem&>(gems).Label(), "+3");
    }
}

TEST_F(ObstacleTest, TheGemRewardPaysTheWholeCountOnce) {
    Play("GM", "goal = gem");
    Hit(0, 0);
    // Read after the gem was hit, so the difference holds just what ApplyImmediate pays: the
    // starting value and the one gem.
    const int before = Wallet().GetAmount(ShopEnum::Gem);
    GemGoal().ApplyImmediate({});
    EXPECT_EQ(Wallet().GetAmount(ShopEnum::Gem) - before, GemGoal().startValueNormal + 1);
}

struct LastMove {
    std::string_view goal;
    /// Under a blue match that nothing can refill, so that the board is idle as early as it ever is.
    std::string_view rows;
    /// On the first cell of those rows, to leave the rest to the match.
    int hitsBefore;
};

TEST_F(ObstacleTest, AWinningLastMoveWinsHoweverLongItsObstaclesTake) {
    // {0} is a bare row of a layer.
    constexpr LastMove kCases[] = {
        {"clay", "CL CL CL CL CL CL CL CL CL\n# # # # # # # # CL", 4},
        {"wood-grinder", "WG> _ _ _ # # # # #", 2},
        {"toaster 1", "TO # # # # # # # #", 0},
        {"alarm-clock", "ZB + # # # # # # AC\n+ + # # # # # # #", 7},
        {"ice", "HP # # # # # # # #\nB4 # # # # # # # #\n[floor]\n{0}{0}{0}I . . . . . . . .", 1},
        {"honey", "IS + # # # # # # #\n+ + # # # # # # #\n[floor]\n{0}{0}{0}H . . . . . . . .", 4},
        {"green 3", "B4 # # # # # g g g\n[covers]\n{0}{0}. . . . . . Cb3 Cb3 Cb3", 0},
        {"purple 3", "CA # # # # # # # #", 2},
    };
    for (const int framesPerSecond : {60, 20}) {
        for (const auto& [goal, rows, hitsBefore] : kCases) {
            // The first {0} rows stand for the two rows above, so that a layer lines up with the
            // obstacles. The text comes from the table at run time, hence fmt::runtime.
            const std::string below = fmt::format(fmt::runtime(rows), ". . . . . . . . .\n");
            Play("ST ST ST ST ST ST ST ST ST\nb b p b ST ST ST ST ST\n" + below, fmt::format("goal = {}", goal));
            StepFrames();
            // Leaves the obstacle one hit short where it needs several: clay has taken 4 of 5, the
            // bomb 7 of 8, the pot 1 of 2. The match right above deals the last one. In the case
            // of green, its three blues open the Cb3 curtain over the three greens.
            HitTimes(hitsBefore, 0, 2);
            Record(Runner().Winning, 'W');
            Record(Runner().Losing, 'L');
            // Makes the swap below the last move, so the level must hold back its verdict while an
            // effect that can still win is running.
            Runner().SetCurrentLimit(1);
            Swap({3, 1}, {2, 1});
            // Ten seconds of game time at either rate, 600 or 200 frames. Steps at 20 a second are
            // three times as long, which shifts where effects end within a frame.
            for (int frame = 0; events.empty() && frame < 10 * framesPerSecond; ++frame) {
                runtime->Step(1.0f / static_cast<float>(framesPerSecond));
            }
            EXPECT_EQ(std::exchange(events, ""), "W") << goal << " at " << framesPerSecond;
        }
    }
}

}  // namespace
