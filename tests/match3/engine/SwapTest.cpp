/*
 * Drives the board with swaps and taps and checks which of them stand, which are refused, and what
 * each costs in moves. Several tests step to a chosen moment inside a swap, since the final board
 * alone would not show the order of events. Coordinates are (x, y) with y = 0 in the top row.
 */
#include "EngineTest.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "match3/engine/runner/MoveFinishedListener.hpp"

using namespace DrelkAssets::GameManagement;

namespace {

using SwapTest = EngineTest;

constexpr const char* kOneSwap = R"(r r g
                                    b y r)";

TEST_F(SwapTest, OnlyASwapThatMatchesStaysAndCostsAMove) {
    Play(kOneSwap);
    // Exchanges b and y in the lower row, which closes no line, so the pieces go back and the
    // limit stays at 20.
    Swap({0, 1}, {1, 1});
    EXPECT_TRUE(Runner().IsSwapping());
    Settle();
    ExpectBoard(kOneSwap);
    ExpectItemsOnTheirCells();
    EXPECT_EQ(Runner().CurrentLimit(), 20);

    Swap({2, 1}, {2, 0});
    // Stops as soon as the move is counted, while the three reds are still on the board. Settling
    // here would clear them before the comparison.
    ASSERT_TRUE(StepUntil([&] { return Runner().UsedLimit() == 1; }));
    ExpectBoard(R"(r r r
                   b y g)");
    EXPECT_EQ(Runner().CurrentLimit(), 19);
}

TEST_F(SwapTest, APieceCanBeMovedIntoAnEmptyCellToMatch) {
    // The blocks on top keep new pieces from falling in, so the cleared row can be seen empty.
    Play(R"(B B B B
            r r _ r)");
    Swap({3, 1}, {2, 1});
    Settle();
    ExpectBoard(R"(B B B B
                   _ _ _ _)");
}

TEST_F(SwapTest, APowerupFiresWhereItWasSwappedToWithoutAMatch) {
    Play(R"(- g b
            y p r)");
    Swap({0, 0}, {0, 1});
    // The row powerup now sits in the lower row and clears that one. The blue at (2, 0) can then
    // drop to (2, 1), whereas firing in the upper row would leave the red there.
    ASSERT_TRUE(StepUntil(
        [&] { return Cell(2, 1).ItemAsDot() && Cell(2, 1).ItemAsDot()->ColorGroup() == Match3::ColorUtility::BLUE; }));
    EXPECT_EQ(Runner().UsedLimit(), 1);
}

TEST_F(SwapTest, InputIsIgnoredWhenItMustBe) {
    const std::pair<const char*, Action> cases[] = {
        {"paused", [] { GameStateManager::Instance->SetGameState(GameStateEnum::paused); }},
        {"out of moves", [&] { Runner().SetCurrentLimit(0); }},
        {"a tutorial asks for another swap", [&] { Runner().SetAllowedSwaps({{{0, 0}, {0, 1}}}); }},
        {"a tutorial asks for another tap", [&] { Runner().SetAllowedClicks({{0, 0}}); }},
    };
    for (const auto& [story, arrange] : cases) {
        Play("r r g F \n b y r p");
        // Runs after Play because it changes the state of the board just set up. The swap below
        // would close r r r and the tap would hit the powerup F, so both would have an effect if
        // input were accepted.
        arrange();
        Swap({2, 1}, {2, 0});
        Tap(3, 0);
        EXPECT_FALSE(Runner().IsSwapping()) << story;
        EXPECT_EQ(Runner().UsedLimit(), 0) << story;
    }
}

TEST_F(SwapTest, APieceDraggedAgainstABlockWobblesAndComesBack) {
    Play("r B \n g y");
    const SceneObject& piece = Cell(0, 0).Item()->Object();
    Swap({0, 0}, {1, 0});
    StepFrames(5);
    EXPECT_GT(piece.Position().x, Cell(0, 0).Position().x + 0.1f);
    StepSeconds(0.5f);
    ExpectItemsOnTheirCells();
    EXPECT_EQ(Runner().UsedLimit(), 0);
}

TEST_F(SwapTest, AWobbleEndsWhenItsPieceLeavesTheCell) {
    // The last key lies at 60, which stretches the wobble far beyond the few frames until the hit.
    // Hitting (0, 1) makes the wobbling piece fall out of its cell, and that has to end the
    // wobble.
    tune = [](Scene&, Match3Runner& runner) { runner.illegalSwapCurve_Position = {{0, 0}, {1, 1}, {60, 0}}; };
    Play("r B \n g y");
    Swap({0, 0}, {1, 0});
    StepFrames(5);
    Hit(0, 1);
    Settle(5);
    ExpectItemsOnTheirCells();
}

TEST_F(SwapTest, ALineThatClosedDuringARefusedSwapPlaysWhenItIsOver) {
    // A slow swap leaves time for the hit to land while it is running. Removing y lets the red
    // above drop to (0, 1). When the refused red returns to (2, 1), the lower row reads r r r and
    // plays, and g falls into the gap.
    tune = [](Scene&, Match3Runner& runner) { runner.swapDuration = 1; };
    Play(R"(r # g F
            y r r #)");
    Settle();
    Swap({2, 1}, {2, 0});
    Hit(0, 1);
    Settle();
    ExpectBoard(R"(? # ? F
                   ? ? g #)");
}

TEST_F(SwapTest, EachMoveIsReportedOnceWithWhetherItMadeAPowerup) {
    Play(R"(g y r b # y y p
            r r p r # g b y)");
    std::vector<bool> reports;
    MoveFinishedListener::MoveFinished.Add(Runner(), [&](bool powerupCreated) { reports.push_back(powerupCreated); });
    // Closes four reds and makes a powerup, so the first report is true. The second swap closes
    // three yellows on the other side of the hole column and reports false.
    Swap({2, 0}, {2, 1});
    Settle();
    Swap({7, 1}, {7, 0});
    Settle();
    // Adding moves changes the limit without a move being made, so no third report may follow.
    Runner().AddLimit(5, false, false, false);
    Settle();
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

}  // namespace
