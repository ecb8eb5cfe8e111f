/*
 * Draws small boards as text, lets them settle, and checks which lines and shapes match, which
 * powerup they leave, and how goals count the cleared pieces. The fixture listens to the static
 * Matching event and stores the size of each match in order, so a test can compare sizes as well
 * as the final picture. Rows are drawn from the top down, and y = 0 is the top row.
 */
#include "EngineTest.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "match3/level/LevelTarget_Dot.hpp"

using Gameplay::Match;
using Match3::ColorUtility::RED;
using testing::ElementsAre;

namespace {

class MatchTest : public EngineTest {
protected:
    MatchTest() {
        Match::Matching.Add(scope_, [this](const Match& match) { matchSizes.push_back(match.Size()); });
    }

    std::vector<int> matchSizes;

private:
    // Declared after matchSizes and therefore destroyed before it, because the subscribed handler
    // writes to that vector.
    SubscriptionScope scope_;
};

TEST_F(MatchTest, EachShapeMakesItsPowerupAndTheBestShapeWins) {
    struct Case {
        const char* story;
        const char* board;
        std::vector<int> sizes;
        std::string powerup;
    };
    // Sizes are listed per match, and the powerup is what remains on the board afterwards. In the
    // crossing, the row of four and the two pieces below it share one cell, which gives 4 + 2 = 6.
    const Case cases[] = {
        {"three", "r r r", {3}, ""},
        {"four in a row clear a column", "r r r r", {4}, "|"},
        {"four in a column clear a row", "r \n r \n r \n r", {4}, "-"},
        {"five", "r r r r r", {5}, "@"},
        {"an L", "r # # \n r # # \n r r r", {5}, "*"},
        {"a T", "r r r \n # r # \n # r #", {5}, "*"},
        {"a plus, seen from its tip", "# r # \n r r r \n # r #", {5}, "*"},
        {"a crossing beats four", "r r r r \n # r # # \n # r # #", {6}, "*"},
        {"five beat a crossing", "r r r r r \n # # r # # \n # # r # #", {5}, "@"},
        {"a square", "r r \n r r", {4}, "F"},
        {"a square takes a piece beside it", "r r r \n r r #", {5}, "F"},
        {"seen from that piece, it is only a line", "r r r \n # r r", {3}, ""},
        {"four beat a square", "r r r r \n r r # #", {4}, "|"},
        {"two at once", "r r r \n g g g", {3, 3}, ""},
        {"help pieces make nothing", "H H H H", {4}, ""},
        {"a hole breaks a line", "r r # r", {}, ""},
        {"so does a cover", "r r r \n [covers] \n . L .", {}, ""},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.story);
        // The fixture lives through all cases, so the sizes of the case before must go first.
        matchSizes.clear();
        Play(shape.board);
        Settle();

        EXPECT_EQ(matchSizes, shape.sizes);
        std::string powerups = Picture();
        // Keeps just the five powerup characters. Pieces, holes and covers in the picture would
        // otherwise get into the comparison.
        std::erase_if(powerups,
                      [](char word) { return std::string_view("-|*@F").find(word) == std::string_view::npos; });
        EXPECT_EQ(powerups, shape.powerup);
    }
}

TEST_F(MatchTest, APowerupAppearsWhereThePlayerSwapped) {
    Play(R"(g y r b
            r r p r)");
    Runner().PowerupCreatedFromMerge.Add(Runner(), [&](Vector3 position, int color, int count) {
        EXPECT_EQ(std::tuple(position, color, count), std::tuple(Cell(2, 1).Position(), RED, 4));
    });
    // Moves the red from (2, 0) down to (2, 1), which completes r r r r in the lower row. The
    // powerup stays at (2, 1) while g, y and b fall into the other three cells.
    Swap({2, 0}, {2, 1});
    Settle();

    ExpectBoard(R"(? ? p ?
                   g y | b)");
    ExpectItemsOnTheirCells();
}

TEST_F(MatchTest, PiecesThatAGoalNeedsLeaveOneByOneAndTheOthersTogether) {
    Play("r r r # g g g", "goal = red 9");
    // A set holds a frame once, so its size is the number of different frames in which that colour
    // was cleared: three for the red goal pieces, one for the green.
    std::map<int, std::set<int64_t>> framesByColor;
    Dot::Cleared_Static.Add(Runner(),
                            [&](Dot& dot, Vector3) { framesByColor[dot.ColorGroup()].insert(Time::FrameCount()); });
    Settle();

    EXPECT_EQ(framesByColor[RED].size(), 3U);
    EXPECT_EQ(framesByColor[Match3::ColorUtility::GREEN].size(), 1U);
    EXPECT_EQ(DotGoal(RED).Label(), "6");
}

TEST_F(MatchTest, EveryPieceOfAMergeCountsOnce) {
    Play("r r r r r", "goal = red 9");
    Settle();
    // CurrentValue counts up, unlike the label, which shows what is left. All five merged pieces
    // count, including the one whose cell receives the powerup.
    EXPECT_EQ(DotGoal(RED).CurrentValue(), 5);
}

TEST_F(MatchTest, AMatchThatLosesAPieceIsCleanedUpAndTheOthersGoOn) {
    for (const char* board : {"r r r # \n g g g y", "r r r r \n g g g y"}) {
        Play(board);
        // Two frames are enough for the match to be under way but not finished, which the
        // assertion confirms before the middle piece is hit.
        StepFrames(2);
        ASSERT_TRUE(Runner().IsCellMatching(Cell(1, 0)));
        Hit(1, 0);
        Settle();

        ExpectFailure("lost a piece");
        EXPECT_THAT(Picture(), testing::Not(testing::ContainsRegex("[rg_|]")));
        ExpectItemsOnTheirCells();
    }
}

TEST_F(MatchTest, ALineUnderACoverPlaysSoonAfterTheCoverGoes) {
    Play("r r r \n [covers] \n . L .");
    Settle();
    Hit(1, 0);
    // The two waits bracket the delay: nothing has matched 0.2 s after the hit, and the line has
    // matched by 0.3 s. The hit takes the cover and leaves the piece, hence the size of 3.
    StepSeconds(0.2f);
    EXPECT_THAT(matchSizes, ElementsAre());
    StepSeconds(0.1f);
    EXPECT_THAT(matchSizes, ElementsAre(3));
}

}  // namespace
