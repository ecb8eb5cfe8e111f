/*
 * Sets off single powerups by touch, drag or direct hit and compares the pieces that were cleared
 * with a drawn pattern. The patterns go by where each piece stood at the start, so falling and
 * refilling do not disturb them. Tests that step a fixed time look at a powerup in mid-attack,
 * when its colour or target cell is still reserved; those that settle look at the final result.
 */
#include "PowerupTest.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/CameraShakePresets.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/CameraShaker.hpp"

namespace {

using Strings::Words;
using ClearerTest = PowerupTest;

// A rocket carries on beyond a hole, as "xox#xx" shows. The bomb reaches two cells each way: from
// (1, 2) that is columns -1 to 3 and rows 0 to 4, cut off at the left edge. In the last case the
// first rocket sets off a second, and the chain still costs one move, 20 to 19.
TEST_F(ClearerTest, EachClearsItsShape) {
    const struct {
        Placements board;
        const char* cleared;
    } cases[] = {
        {{{{1, 2}, "-"}, {{3, 2}, "#"}}, "...... ...... xox#xx ...... ...... ......"},
        {{{{1, 2}, "|"}}, ".x.... .x.... .o.... .x.... .x.... .x...."},
        {{{{1, 2}, "*"}}, "xxxx.. xxxx.. xoxx.. xxxx.. xxxx.. ......"},
        {{{{1, 2}, "-"}, {{5, 2}, "|"}}, ".....x .....x xoxxxo .....x .....x .....x"},
    };
    for (const auto& [board, cleared] : cases) {
        PlaySquare(6, board);
        Touch(1, 2);
        Settle();
        EXPECT_EQ(Cleared(), Words(cleared));
        EXPECT_EQ(Runner().CurrentLimit(), 19);
        ExpectNothingAtWork();
    }
}

TEST_F(ClearerTest, ALockedCellIsSpared) {
    PlayAndWatch("r y - g b");
    Runner().LockGridCell(Cell(3, 0));
    Touch(2, 0);
    Settle();
    EXPECT_EQ(Cleared(), Words("xxo.x"));
}

// A tap takes blue, which leads red by three to two. The drag swaps the orb with the green piece,
// whose mark stays at column 3, where it started.
TEST_F(ClearerTest, AnOrbTakesTheColourItIsSwappedWithElseTheMostCommon) {
    PlayAndWatch("b r @ g b r b");
    Touch(2, 0);
    EXPECT_TRUE(ColorClearer::IsAnyApplying());
    Settle();
    EXPECT_EQ(Cleared(), Words("x.o.x.x"));

    PlayAndWatch("b r @ g b r b");
    Drag({2, 0}, {3, 0});
    Settle();
    EXPECT_EQ(Cleared(), Words("..ox..."));
    ExpectNothingAtWork();
}

// Blue is the most common colour, but the first orb holds it, so the second has to settle for red.
TEST_F(ClearerTest, TwoOrbsAtOnceTakeDifferentColours) {
    PlayAndWatch("b r @ g b r b @");
    Hit(2, 0);
    Hit(7, 0);
    Settle();
    EXPECT_EQ(Cleared(), Words("xxo.xxxo"));
}

TEST_F(ClearerTest, AnOrbAlsoClearsPiecesOfItsColourThatTurnUpWhileItWorks) {
    // While it shoots, and after its last shot until it looks a last time.
    for (const float seconds : {0.04f, 0.35f}) {
        PlayAndWatch("r y @ g r b y");
        Touch(2, 0);
        StepSeconds(seconds);
        ASSERT_TRUE(ColorClearer::IsAnyApplying());
        Match3::GridCell& cell = Cell(1, 0);
        // The new red piece has no recorded home, so its clearing leaves no mark; the picture of
        // the cell has to show that it went. The yellow one it replaces is switched off rather
        // than cleared and keeps its dot.
        IGridItem& red = *Runner().GridContentProvider().TryCreateItem(
            {.type = ItemTypeEnum::Dot, .color = Match3::ColorUtility::GetColor(0)}, cell.Position(), {},
            Runner().GridItemParent());
        cell.SetItem(red)->Object().SetActive(false);
        Settle();
        EXPECT_EQ(Words(Picture())[1], "?") << "after " << seconds << " s";
        EXPECT_EQ(Cleared(), Words("x.o.x.."));
    }
}

TEST_F(ClearerTest, AnOrbWithoutPiecesCostsNoMove) {
    PlayAndWatch("@ -");
    Touch(0, 0);
    EXPECT_FALSE(ColorClearer::IsAnyApplying());
    EXPECT_EQ(Runner().CurrentLimit(), 20);
}

TEST_F(ClearerTest, AnOrbThatIsLeftInMidAttackGivesItsColourBack) {
    // The first round leaves the board after 0.2 s, the second lets the attack finish. Were blue
    // still reserved from the first, the second orb would take red and the pattern would differ.
    for (const bool isLeft : {true, false}) {
        PlayAndWatch("b r @ g b r b");
        Touch(2, 0);
        StepSeconds(isLeft ? 0.2f : 2);
    }
    EXPECT_EQ(Cleared(), Words("x.o.x.x"));
}

TEST_F(ClearerTest, APinwheelBlastsItsNeighboursAndFliesToTheGoal) {
    PlayAndWatch(R"(r y g r y
                    y F r y g
                    g r y g b)",
                 "goal = blue 5");
    // The four side neighbours go in the blast, and the flight ends at (4, 2), the only blue
    // piece.
    Touch(1, 1);
    Settle();
    EXPECT_EQ(Cleared(), Words(".x... xox.. .x..x"));
    ExpectNothingAtWork();
}

TEST_F(ClearerTest, APinwheelWhoseTargetGoesFindsAnother) {
    PlayAndWatch("F r g b y b", "goal = blue 5");
    Touch(0, 0);
    StepSeconds(0.45f);
    // Either blue piece may be chosen, so the reserved cell tells which one to remove. The
    // pinwheel must then go for the other, and the pattern is the same both ways.
    const int chosen = ApplyingPowerupManager::IsCellOccupiedByPowerup(Cell(3, 0)) ? 3 : 5;
    Hit(chosen, 0);
    Settle();
    EXPECT_EQ(Cleared(), Words("ox.x.x"));
    ExpectNothingAtWork();
}

TEST_F(ClearerTest, APinwheelGoesForWhatStandsInTheWayOfAGoal) {
    const struct {
        const char* board;
        Vector2Int target;
    } cases[] = {
        {"F r g y \n g y r B2", {3, 1}},
        {"F r g DW \n g y r g", {3, 1}},
        {"F r g y \n g y r g \n [floor] \n . . . . \n . . I .", {2, 1}},
        {"F r g y \n g y r g \n [floor] \n . . . H \n . . . .", {3, 0}},
        {"F r g y \n g y r g \n [covers] \n . . . . \n . . . L", {3, 1}},
        {"F r g y \n g y b g \n [covers] \n . . . . \n . . . Cb5", {2, 1}},
    };
    // After 0.45 s the pinwheel is still in flight and its target is the only reserved cell. In
    // the last case that is the only blue piece, at (2, 1), and not the cell under the cover.
    for (const auto& [board, target] : cases) {
        PlayAndWatch(board);
        Touch(0, 0);
        StepSeconds(0.45f);
        EXPECT_EQ(ApplyingPowerupManager::CellsOccupiedByPowerup(), Match3::CellList{Cell(target.x, target.y)})
            << board;
    }
}

TEST_F(ClearerTest, APinwheelsBlastOutlastsAShortFlight) {
    PlayAndWatch("r F g y b", "goal = blue 5");
    auto& pinwheel = ItemAt<FlyingClearer>(1, 0);
    // The delay makes the blast come after the landing, so the pinwheel has to stay at work until
    // both are over.
    pinwheel.explodeAdjacentDelay = 2;
    Touch(1, 0);
    Settle();
    EXPECT_EQ(Cleared(), Words("xox.x"));
    ExpectNothingAtWork();
}

TEST_F(ClearerTest, BlastsInQuickSuccessionGiveOneShake) {
    PlayAndWatch("r");
    CameraShakePresets& presets = CameraShakePresets::Instance();
    const auto& shaker = presets.Object().Get<CameraShaker>();
    presets.BombShake();
    EXPECT_FALSE(shaker.IsShaking()) << "the scene has only just opened";

    StepSeconds(0.25f);
    presets.BombShake();
    StepSeconds(0.15f);
    EXPECT_TRUE(shaker.IsShaking());
    // This second call falls within the first shake and must not prolong it: 0.15 + 0.2 = 0.35 s
    // after the first call all is still.
    presets.MegaBombShake();
    StepSeconds(0.2f);
    EXPECT_FALSE(shaker.IsShaking());
}

TEST_F(ClearerTest, ChainsOnBoardsFullOfPowerupsLeaveNothingBehind) {
    refillsAreInert = false;
    // "F" and "." stand in the list twice, so each is drawn twice as often as the other words. The
    // first cell is a fixed bomb, which gives the touch something to set off.
    const std::array words{"-", "|", "*", "@", "F", "F", ".", "."};
    for (int round = 0; round < 4; ++round) {
        std::string board = "* ";
        for (int i = 1; i < 49; ++i) {
            board += fmt::format("{}{}", Random::Pick(words), i % 7 == 6 ? '\n' : ' ');
        }
        Play(board, "goal = red 900");
        Settle();
        Touch(0, 0);
        Settle(60);
        ExpectNothingAtWork();
        EXPECT_EQ(Picture().find('_'), std::string::npos) << Picture();
    }
}

}  // namespace
