/*
 * Checks how recent results, repeated attempts and remote settings change a level's moves and the
 * factors for its refills. HavePlayed writes a history, then MovesOfLevel or Play applies the
 * difficulty to the one shared level and the test reads what came out. Since that level keeps its
 * changes from call to call, the tests also show that an adjustment starts from the base each
 * time.
 */
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/BoardTest.hpp"

namespace {

/// Every level is the same looping one of 25 moves, under the tuning's plain defaults.
class DifficultyTest : public BoardTest {
protected:
    DifficultyTest() {
        // One looping level means that any level number leads to the same data. The level member
        // is already initialised here, because members are set up before the constructor's body
        // runs.
        Levels().preLoopLevels.clear();
        Levels().loopLevels = {level};
        for (auto* stage : {&RemoteDifficultyStage1(), &RemoteDifficultyStage2(), &RemoteDifficultyStage3()}) {
            stage->value = {};
        }
    }

    /// A letter a result, oldest first: a clean (W) or paid (P) win, or a loss (L), all of level 1.
    void HavePlayed(std::string_view letters) {
        PlayerRecord().SetAllLevelResults({});
        for (const char letter : letters) {
            // A paid win used 28 moves where the level gave 25; a clean one used 20. They are
            // recorded for level 1, so they shape the player's form without counting as tries at
            // level 30.
            PlayerRecord().UpdateLevelResult(
                {.isWin = letter != 'L', .playedLevelNum = 1, .moveUsed = letter == 'P' ? 28 : 20, .moveTotal = 25});
        }
    }

    int MovesOfLevel(int levelNum) {
        // The save counts from 0: level 30 is stored as 29.
        SaveStore().SetInt("levelIndex", levelNum - 1);
        AdaptiveDifficulty().TrySetLevelDifficulty();
        // The adjustment is written into the level itself, so the moves are read back from there.
        return level.levelData.limit;
    }

    ScriptableLevelData& level = ParseLevel("moves = 25 \n [board] \n r g");
};

TEST_F(DifficultyTest, RecentResultsChangeTheMoves) {
    // From a base of 25: four results are too few to act on, five clean wins take 5 moves away,
    // and ten losses add 10. Paid wins alone change nothing. In the last case the ten older losses
    // no longer count, so it matches a history of wins only.
    const std::pair<const char*, int> cases[] = {
        {"WWWW", 25},  {"WWWWW", 20}, {"WWWWWWWPPP", 22}, {"PPPPP", 25},
        {"PPPPL", 25}, {"PLLLL", 30}, {"LLLLLLLLLL", 35}, {"LLLLLLLLLLWWWWWWWWWW", 20},
    };
    for (const auto& [results, moves] : cases) {
        HavePlayed(results);
        EXPECT_EQ(MovesOfLevel(30), moves) << results;
    }
}

TEST_F(DifficultyTest, EarlyLevelsAndTheFirstOfARunAreLeftAlone) {
    HavePlayed("WWWWWWWWWW");
    // The same history takes level 30 down to 20, so an unchanged 25 is due to the low level
    // number.
    EXPECT_EQ(MovesOfLevel(9), 25);
    PlayerRecord().SessionLevelPlayedCount = 0;
    EXPECT_EQ(MovesOfLevel(10), 25);
}

TEST_F(DifficultyTest, TheChangeNeverPilesUpOnALevelThatComesRoundAgain) {
    HavePlayed("WWWWWWWWWW");
    // Taking 5 from the last result would give 20, 15, 10 and 5 here.
    for (const int levelNum : {30, 30, 31, 32}) {
        EXPECT_EQ(MovesOfLevel(levelNum), 20);
    }
    // The new base is 40, and the clean wins still take 5 from it, which gives 35.
    RemoteLevels().value.levelDatas = {{.level = 1, .move = 40}};
    EXPECT_EQ(MovesOfLevel(33), 35) << "a remote limit for its first round replaces the base";
}

TEST_F(DifficultyTest, APlayerWhoIsStuckGetsUpToTenEmergencyMoves) {
    // Paid wins leave the moves at 25, so whatever is added below comes from the attempts alone.
    HavePlayed("PPPPP");
    for (int attempt = 1; attempt <= 20; ++attempt) {
        PlayerRecord().OnStartLevel(30);
        // The first five attempts add nothing, the sixth gives 26, the fifteenth 35, and later
        // ones stay at 35.
        EXPECT_EQ(MovesOfLevel(30), 25 + std::clamp(attempt - 5, 0, 10));
    }
}

TEST_F(DifficultyTest, FormAndGradeSetTheRefillsFactors) {
    EXPECT_FLOAT_EQ(Play(level).recencyInfluence, 0.35f) << "half way from 0.5 to 0.2";
    level.levelData.difficulty = LevelData::DifficultyEnum::Hard;
    // A hard level sits six tenths of the way: 0.5 - 0.6 * 0.3 = 0.32. Five clean wins then go to
    // the far end, 0.2.
    EXPECT_FLOAT_EQ(Play(level).recencyInfluence, 0.32f);
    HavePlayed("WWWWW");
    EXPECT_FLOAT_EQ(Play(level).recencyInfluence, 0.2f);

    // Both ends are 9, so the player's form cannot blur which stage was used. Stage 3 waits for
    // level 2 and must not take over yet.
    RemoteDifficultyStage2().value = {.startLevel = 1, .generation = {.recencyInfluence = {9, 9}}};
    RemoteDifficultyStage3().value.startLevel = 2;
    EXPECT_FLOAT_EQ(Play(level).recencyInfluence, 9) << "the later of the stages that have begun";
}

// Nothing is asserted: the test passes when both swaps settle. Adding or multiplying such factors
// as plain ints would overflow.
TEST_F(DifficultyTest, RemoteScoreFactorsAtTheEndsOfTheRangeStillLetTheBoardRefill) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    for (auto* stage : {&RemoteDifficultyStage1(), &RemoteDifficultyStage2(), &RemoteDifficultyStage3()}) {
        // Equal ends take form out of the question, except for the vertical value, whose range is
        // too wide for its width to fit in an int.
        stage->value.generation = {.colorFactorValueIncreaseOnDrought = {kMost, kMost},
                                   .colorFactorValueDecreaseOnSpawn = {kLeast, kLeast},
                                   .squareMatchValue = {kMost, kMost},
                                   .horizontalLengthValue = {kMost, kMost},
                                   .verticalLengthValue = {kLeast, kMost},
                                   .matchIfSwapValue = {kMost, kMost}};
    }
    // Real refills are needed here, so that the extreme factors reach the choice of colours.
    refillsAreInert = false;
    Play(ParseLevel(R"(moves = 25
                       [board]
                       r r g r
                       b y r y
                       g b y b)"));
    // Brings a red up between the others, so four reds match in the top row and the board has to
    // refill.
    Swap({2, 1}, {2, 0});
    Settle();
    Swap({0, 2}, {0, 1});
    Settle();
}

}  // namespace
