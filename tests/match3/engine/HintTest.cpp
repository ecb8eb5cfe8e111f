/*
 * Checks the hints for a possible swap and the shuffling of a board that has none left. Both start
 * by themselves after a while, so the tests step the game until a piece is highlighted or a
 * regeneration is reported. Small boards split by holes leave one known swap, or none, and
 * removing a powerup or another piece is what makes a board stuck. The fixture switches
 * reshuffling on, so a board meant to stay as drawn needs a swap or a powerup.
 */
#include "EngineTest.hpp"

using testing::UnorderedElementsAre;

namespace {

class HintTest : public EngineTest {
protected:
    HintTest() { reshufflesWhenStuck = true; }

    std::vector<Vector2Int> Highlighted() const {
        std::vector<Vector2Int> places;
        for (const auto& cell : Runner().Grid().Cells()) {
            if (cell->HasItem() && cell->Item()->Highlight() > 0) {
                places.push_back(cell->Coordinates());
            }
        }
        return places;
    }

    void AwaitHint() {
        // A failed assertion here ends this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([this] { return !Highlighted().empty(); }, 10));
    }

    /// From now on.
    void CountRegenerations() {
        Runner().GridRegenerated.Add(Runner(), [this] { ++regenerations; });
    }

    int regenerations = 0;
};

TEST_F(HintTest, ShowsASwapThatMakesAPowerupRatherThanAPlainOne) {
    Play(R"(g y r b # y y p
            r r p r # g b y)");
    AwaitHint();
    // Swapping (2, 0) with (2, 1) lines up four reds in row 1, whereas the right side offers a
    // plain three of y. The highlight covers the piece to move and the three it joins.
    EXPECT_THAT(Highlighted(),
                UnorderedElementsAre(Vector2Int(2, 0), Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(3, 1)));
    StepFrames(10);
    EXPECT_LT(Cell(2, 0).Item()->Object().Position().y, Cell(2, 0).Position().y - 0.1f)
        << "it nudges the piece to move";

    // Even a swap on the other side that makes no match takes the hint away.
    Swap({5, 1}, {6, 1});
    EXPECT_THAT(Highlighted(), testing::IsEmpty());
}

TEST_F(HintTest, AHintedPieceThatLeavesItsCellLosesItsHighlight) {
    Play("r r g \n b y r");
    AwaitHint();
    const IGridItem& hinted = *Cell(0, 0).Item();
    // With the b below gone, the hinted r falls out of its cell. The reference follows the piece,
    // not the cell.
    Hit(0, 1);
    StepFrames(2);
    EXPECT_EQ(hinted.Highlight(), 0);
}

TEST_F(HintTest, ASwapBecomesPossibleAsSoonAsItsCoverGoes) {
    // The powerup can still be tapped, which keeps the board from being shuffled while the leaf
    // blocks its one swap.
    Play("r r g F \n b y r # \n [covers] \n . . L . \n . . . .");
    Settle();
    EXPECT_FALSE(Runner().IsSwapPossible(Cell(2, 0), Cell(2, 1)));
    Hit(2, 0);
    EXPECT_TRUE(Runner().IsSwapPossible(Cell(2, 0), Cell(2, 1)));
    AwaitHint();
}

TEST_F(HintTest, AStuckBoardIsShuffledWithItsOwnPieces) {
    Play(R"(r g b F
            g b r #
            b r y #)");
    Settle();
    CountRegenerations();
    StepSeconds(1);
    EXPECT_EQ(regenerations, 0) << "the powerup can still be tapped";

    std::string pieces = Picture();
    Cell(3, 0).UnsetItem()->Object().SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return regenerations > 0; }));
    EXPECT_FALSE(Runner().PossibleSwaps().empty());
    // The cell of the removed powerup gets a refill, so the old picture is adjusted before the two
    // are compared as unordered sets of pieces.
    std::ranges::replace(pieces, 'F', '?');
    EXPECT_TRUE(std::ranges::is_permutation(Picture(), pieces)) << Picture();
    ExpectItemsOnTheirCells();
}

TEST_F(HintTest, ACellThatAnObstacleLeavesDuringAShuffleIsRefilled) {
    Play(R"(r g b # F # B
            g b r # # # #
            b r y # # # #)");
    Settle();
    Cell(4, 0).UnsetItem()->Object().SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return Runner().IsRegenerating(); }));
    // The block goes while the shuffle is running, and its cell must still get a refill
    // afterwards.
    Hit(6, 0);
    Settle();
    EXPECT_TRUE(Cell(6, 0).HasItem());
}

TEST_F(HintTest, ABoardIsShuffledWhenAnObstacleReplacesThePieceOfItsLastSwap) {
    Play("r r g \n b y r");
    Settle();
    CountRegenerations();
    Dot& purple = Runner().GridContentProvider().TryGetItemTemplate<Dot>()->Create(
        Match3::ColorUtility::PURPLE, Cell(2, 1).Position(), {}, Runner().GridItemParent());
    // SetItem returns the piece it replaces, which has to be switched off. The r at (2, 1) was the
    // third red of the one possible swap.
    Cell(2, 1).SetItem(purple)->Object().SetActive(false);
    EXPECT_TRUE(StepUntil([&] { return regenerations > 0; }, 2));
}

TEST_F(HintTest, ABoardThatNoShuffleHelpsGetsNewColorsOnceAndKeepsItsHelpPieces) {
    // Holes part all the pieces, so no order of them allows a swap. A second regeneration within
    // the three seconds would mean that the runner keeps trying in vain.
    Play("H # r # g # F");
    Settle();
    CountRegenerations();
    Cell(6, 0).UnsetItem()->Object().SetActive(false);
    StepSeconds(3);

    EXPECT_EQ(regenerations, 1);
    EXPECT_EQ(std::ranges::count(Picture(), 'H'), 1);
    EXPECT_EQ(std::ranges::count(Picture(), '?'), 0);
    ExpectItemsOnTheirCells();
}

}  // namespace
