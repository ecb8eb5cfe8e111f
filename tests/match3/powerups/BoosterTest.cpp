/*
 * Plays small boards in a scene that holds the boosters, uses them through touches, and checks
 * which pieces go, what is paid and that nothing stays at work. Begin puts a booster to use, UseOn
 * adds the touch that aims it and waits until booster and board are at rest, and Shuffle presses
 * the confirmation button instead. Counts carry over from one board to the next within a test, so
 * later expectations build on earlier uses.
 */
#include "PowerupTest.hpp"
#include "content/match3/powerups/Boosters.hpp"
#include "match3/powerups/boosters/BoosterConfirmationScreen.hpp"
#include "match3/powerups/boosters/BoosterExploders.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "platform/ui/Button.hpp"

namespace {

using Strings::Words;

class BoosterTest : public PowerupTest {
protected:
    BoosterTest() {
        setUpScene = [](Scene& scene, Match3Runner&) { AddBoosters(scene); };
    }

    template <class T>
    void Begin() {
        // ASSERT_TRUE needs a function that returns void, and its failure leaves only this helper:
        // the calling test runs on.
        Scenes::Find<T>()->TryForceUse();
        ASSERT_TRUE(T::IsUsing());
        StepFrames(2);
    }

    template <class T>
    void UseOn(int x, int y) {
        Begin<T>();
        Touch(x, y);
        ASSERT_TRUE(StepUntil([this] { return !T::IsUsing() && !Runner().IsBusy(); }, 5));
    }

    void Shuffle() {
        Begin<BoosterShuffle>();
        Touch(Scenes::Find<BoosterConfirmationScreen>()->button->Object().Position());
        ASSERT_TRUE(StepUntil([] { return !BoosterShuffle::IsUsing(); }));
        Settle();
    }

    template <class T>
    void ExpectToClear(std::string_view cleared) {
        // The hole at column 0 lies in the row that is aimed at, so the row booster clears three
        // cells, "#xxx". The count falls from 3 to 2 while the limit stays at 20.
        PlaySquare(4, {{{0, 1}, "#"}});
        UseOn<T>(2, 1);
        EXPECT_EQ(Cleared(), Words(cleared));
        EXPECT_EQ(T::Count_Static().Value(), 2);
        EXPECT_EQ(Runner().CurrentLimit(), 20);
        ExpectNothingAtWork();
    }
};

TEST_F(BoosterTest, EachClearsItsShapeAndCostsOneOfItselfButNoMove) {
    ExpectToClear<BoosterCellExploder>(".... #.x. .... ....");
    ExpectToClear<BoosterRowExploder>(".... #xxx .... ....");
    ExpectToClear<BoosterColumnExploder>("..x. #.x. ..x. ..x.");
    // Counts carry over between the three boards: 2 + 2 + 2 for the used boosters and 3 for the
    // untouched shuffle.
    EXPECT_EQ(BoosterBase::GetTotalCount(), 9);
}

TEST_F(BoosterTest, ATapBesideTheBoardCallsItOffUnlessATutorialInsists) {
    const Vector3 beside{0, 4, 0};
    PlaySquare(3, {});
    Begin<BoosterCellExploder>();
    Touch(beside);
    StepFrames();
    EXPECT_FALSE(BoosterCellExploder::IsUsing());
    EXPECT_EQ(BoosterCellExploder::Count_Static().Value(), 3);

    // The screen has not gone yet when it is asked again.
    Runner().SetAllowedClicks({{1, 1}});
    // With only cell (1, 1) allowed, the touch beside the board no longer cancels and the one on
    // (0, 0) does not aim, so the booster is still waiting when (1, 1) is touched.
    Begin<BoosterCellExploder>();
    Touch(beside);
    Touch(0, 0);
    StepSeconds(0.5f);
    Touch(1, 1);
    StepSeconds(2);
    EXPECT_EQ(Cleared(), Words("... .x. ..."));
}

TEST_F(BoosterTest, AQuickSecondUseIsNotHiddenByTheEndOfTheFirst) {
    PlayAndWatch("r y g");
    Scenes::Find<BoosterCellExploder>()->returnCurve = AnimationCurve::Linear(0, 0, 0.5f, 1);
    UseOn<BoosterCellExploder>(0, 0);
    UseOn<BoosterCellExploder>(2, 0);
    EXPECT_EQ(Cleared(), Words("x.x"));

    Scenes::Find<BoosterRowExploder>()->speed = 14;
    UseOn<BoosterRowExploder>(0, 0);
    UseOn<BoosterRowExploder>(0, 0);
    EXPECT_EQ(BoosterRowExploder::Count_Static().Value(), 1);
}

TEST_F(BoosterTest, AShuffleMovesTheSameItemsAbout) {
    PlayAndWatch("r y g b p | * r y g");
    std::vector<std::string> before = Words(Picture());
    Shuffle();

    EXPECT_NE(Words(Picture()), before);
    EXPECT_TRUE(std::ranges::is_permutation(Words(Picture()), before));
    for (const auto& cell : Runner().Grid().Cells()) {
        EXPECT_LT(glm::distance(cell->Item()->Object().Position(), cell->Position()), 1e-4f);
    }
    EXPECT_EQ(BoosterShuffle::Count_Static().Value(), 2);
    ExpectNothingAtWork();
}

TEST_F(BoosterTest, AShuffleLeavesObstaclesAndCoveredPiecesAlone) {
    PlayAndWatch("r B y g b p \n [covers] \n . . . L . .");
    const IGridItem* covered = Cell(3, 0).Item();
    // A single shuffle could leave the covered piece in place by luck, so three in a row have to.
    // Comparing pointers shows that it is the same piece, not just one of its colour.
    for (int round = 0; round < 3; ++round) {
        Shuffle();
        ExpectBoard(". B . g . .");
        EXPECT_EQ(Cell(3, 0).Item(), covered);
    }
}

TEST_F(BoosterTest, LeavingInMidUseFreesABoardThatHasNoBoosters) {
    PlaySquare(4, {});
    Begin<BoosterRowExploder>();
    Touch(1, 1);
    StepSeconds(0.6f);

    // The board is left 0.6 s after the aiming touch, and the next scene gets no boosters, so
    // nothing there could finish a use that was left open.
    setUpScene = {};
    PlayAndWatch("r - g");
    ExpectNothingAtWork();
    Touch(1, 0);
    Settle();
    EXPECT_EQ(Cleared(), Words("xox"));
}

}  // namespace
