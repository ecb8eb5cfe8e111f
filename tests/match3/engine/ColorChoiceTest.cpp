/*
 * Checks which colours the runner gives to new boards and to refills, and how lenient the refill
 * is. Leniency runs from 0, which favours colours that match least where the piece lands, to 1,
 * which favours those that match most. Most tests fix the scoring weights and draw many times to
 * learn the whole set of possible colours; the last ones ask the provider on the runner's object
 * how it arrives at the leniency.
 */
#include "EngineTest.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "match3/engine/difficulty/RandomDotColorLeniencyProvider.hpp"
#include "match3/engine/runner/MoveFinishedListener.hpp"

using namespace Match3::ColorUtility;
using testing::ElementsAre;

namespace {

class ColorChoiceTest : public EngineTest {
protected:
    /// The colours that a refill of this cell can give when no colour is taken out of pity.
    std::set<int> RefillColors(int x, int y, float leniency, const std::vector<int>& disallowed = {}) {
        // Stays set on the runner afterwards, so a test of pity must set its own threshold.
        Runner().colorRecencyPityThreshold = -1;
        std::set<int> colors;
        // Five equally likely colours would practically never leave one unseen in a hundred draws.
        // The set is sorted, so ElementsAre must list the colours in the order of their enum
        // values.
        for (int draw = 0; draw < 100; ++draw) {
            colors.insert(Runner().GetRandomColorForCell(x, y, leniency, disallowed, true));
        }
        return colors;
    }

    RandomDotColorLeniencyProvider_CombinedMultiFactor& Provider() {
        return Runner().Object().Get<RandomDotColorLeniencyProvider_CombinedMultiFactor>();
    }
};

TEST_F(ColorChoiceTest, ANewBoardHasOnlyAllowedColorsAndNoReadyMatch) {
    // Lets the board be dealt again when it has no move, which the check on PossibleSwaps relies
    // on.
    reshufflesWhenStuck = true;
    // The deal is random, so one good board would prove little.
    for (int attempt = 0; attempt < 5; ++attempt) {
        Play(". . . . . . \n . . . . . . \n . . . . . . \n . . . . . . \n . . . . . .",
             "colors = red yellow green blue");
        // Purple is the one colour missing from the list above.
        EXPECT_THAT(Picture(), testing::Not(testing::HasSubstr("p")));
        EXPECT_FALSE(Runner().PossibleSwaps().empty());
        for (const auto& cell : Runner().Grid().Cells()) {
            EXPECT_FALSE(Runner().HasMatchAfterSwap(cell->Coordinates().x, cell->Coordinates().y)) << Picture();
        }
    }
}

TEST_F(ColorChoiceTest, PiecesBesideAFixedOneOrUnderASpawnerKeepOffItsColor) {
    // With two colours, keeping off the fixed red leaves only green, so the result is exact. The
    // last column takes three reds in a row, because its spawner rules out green.
    Play(R"(# . # F .
            . r . # .
            # . # # .
            [spawners]
            . . . . a
            . . . . .
            . . . . .
            [spawner a]
            without = green)",
         "colors = red green");
    ExpectBoard(R"(# g # F r
                   g r g # r
                   # g # # r)");
}

TEST_F(ColorChoiceTest, LeniencySlidesFromColorsThatMatchLeastToThoseThatMatchMost) {
    // The piece will land in the bottom row: beside two reds, and one blue that has a second green beyond it.
    Play(R"(y p _ y F
            r r _ b g)");
    // Red would make a run of three, blue a pair, and green only a near match; yellow and purple
    // gain nothing. That order explains the sets below as leniency rises.
    Runner().SetGenerationFactors(1, 5, 1, 0, 0, 0, /*square=*/0, /*horizontal=*/3, /*vertical=*/0, /*near match=*/1);

    EXPECT_THAT(RefillColors(2, 0, 0), ElementsAre(YELLOW, PURPLE));
    EXPECT_THAT(RefillColors(2, 0, 0.1f), ElementsAre(YELLOW, GREEN, PURPLE));
    EXPECT_THAT(RefillColors(2, 0, 0.5f), ElementsAre(RED, YELLOW, GREEN, BLUE, PURPLE));
    EXPECT_THAT(RefillColors(2, 0, 0.7f), ElementsAre(RED, BLUE));
    EXPECT_THAT(RefillColors(2, 0, 1), ElementsAre(RED));
    // With the best colour ruled out, the next best takes its place.
    EXPECT_THAT(RefillColors(2, 0, 1, {RED}), ElementsAre(BLUE));
    // A leniency that is not a number behaves like 0.
    EXPECT_THAT(RefillColors(2, 0, std::nanf("")), ElementsAre(YELLOW, PURPLE));
}

TEST_F(ColorChoiceTest, SquaresAndColumnsCountWhereThePieceWillLand) {
    // Asked at row 0, the piece in column 1 falls to row 1, where three greens complete a square.
    // In the last column it comes to rest on the blue.
    Play(R"(y _ y # _
            g _ r # _
            g g b # b)");
    Runner().SetGenerationFactors(1, 5, 1, 0, 0, 0, /*square=*/1, /*horizontal=*/0, /*vertical=*/0, /*near match=*/0);
    EXPECT_THAT(RefillColors(1, 0, 1), ElementsAre(GREEN));

    Runner().verticalLengthValue = 1;
    EXPECT_THAT(RefillColors(4, 0, 1), ElementsAre(BLUE));
}

TEST_F(ColorChoiceTest, AColorThatHasLongBeenAbsentComesBackOutOfPity) {
    Play("r r _ F");
    // Heavy enough for pity to outweigh the rest. At leniency 0 red would otherwise be avoided,
    // since it completes three in a row.
    Runner().pityColorWeight = 1000;
    Runner().colorRecencyPityThreshold = 3;
    // Red is due at once, on draw 0. Draws 1 to 7 then lower its recency from 10 to 3, and draw 8
    // brings it back.
    std::vector<int> redDraws;
    for (int draw = 0; draw < 20; ++draw) {
        if (Runner().GetRandomColorForCell(2, 0, 0, {}, true) == RED) {
            redDraws.push_back(draw);
        }
    }
    EXPECT_THAT(redDraws, ElementsAre(0, 8, 16)) << "its recency needs seven other picks to fall from 10 to 3";
}

TEST_F(ColorChoiceTest, WithEveryColorRuledOutBothChoosersGiveNone) {
    Play("F _");
    // Ruling out all colours must end in NONE, both for a refill and for the first deal.
    EXPECT_EQ(Runner().GetRandomColorForCell(1, 0, 0, GetColors(kAllColors), true), NONE);
    EXPECT_EQ(Runner().GetRandomColorForCell_Generation(1, 0, 0, GetColors(kAllColors)), NONE);
}

TEST_F(ColorChoiceTest, TheRefillGrowsKinderInADroughtAndAsTheMovesRunOut) {
    Play("F r g \n b y p", "goal = red 9");
    Provider().SetFactors(/*drought=*/0.1f, /*spawn=*/0, /*powerup=*/0.5f, /*maximum=*/0.9f, /*offset=*/0, 0);
    const float fresh = Provider().Leniency();
    EXPECT_THAT(fresh, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.8f)));

    // Of these two finished moves only one adds to the drought, so the leniency rises by 0.1 and
    // not 0.2.
    MoveFinishedListener::MoveFinished.Raise(false);
    MoveFinishedListener::MoveFinished.Raise(true);
    EXPECT_FLOAT_EQ(Provider().Leniency(), fresh + 0.1f);
    // Takes off 0.5 where only 0.1 had built up, and the result is fresh again and not below it:
    // the drought's share stops at zero.
    Runner().PowerupCreatedFromMerge.Raise({}, RED, 4);
    EXPECT_FLOAT_EQ(Provider().Leniency(), fresh);

    // Two moves left with nine reds still to collect makes the refill kinder.
    Runner().SetCurrentLimit(2);
    EXPECT_GT(Provider().Leniency(), fresh);
    // The maximum caps the final sum, even when it is set below what has already built up.
    Provider().maximumLeniency = 0.2f;
    EXPECT_FLOAT_EQ(Provider().Leniency(), 0.2f);
}

TEST_F(ColorChoiceTest, ABonusLevelDrawsItsLeniencyFromTheRangeOfItsColorCount) {
    Play("F r g", "palette = bonus \n colors = red green blue");
    // Three colours select the middle range, so a result within 0.5 to 0.7 cannot have come from
    // either neighbour.
    Provider().bonusLevelLeniencyRanges = {{0.2f, 0.4f}, {0.5f, 0.7f}, {0.8f, 0.9f}};
    EXPECT_THAT(Provider().Leniency(), testing::AllOf(testing::Ge(0.5f), testing::Le(0.7f)));
    // With no moves left the range is ignored and the leniency is exactly 0.
    Runner().SetCurrentLimit(0);
    EXPECT_EQ(Provider().Leniency(), 0);
}

}  // namespace
