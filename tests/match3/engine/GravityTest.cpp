/*
 * Checks how pieces fall, slide past blocks, come in from spawners and land, by drawing a board as
 * text, letting it run and looking at the result. In the drawings x counts columns from the left
 * and y counts rows from the top, while world positions grow upwards; a question mark in an
 * expected board stands where a refill came in. The earlier tests each set up a chosen situation,
 * whereas the random one plays seeded boards and checks general rules whenever they come to rest.
 */
#include "EngineTest.hpp"
#include "content/framework/Sounds.hpp"
#include "match3/engine/input/Match3InputManager.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/SpriteMask.hpp"
#include "support/CountingTrack.hpp"

namespace {

using GravityTest = EngineTest;

TEST_F(GravityTest, EmptyCellsAreFilledFromAboveOrPastBlocks) {
    struct Case {
        const char* story;
        const char* before;
        const char* after;
    };
    // In the fifth case the gap at (1, 1) lies under a block, so the g at (2, 0) slides into it
    // and a refill takes its place. In the seventh, the g drops straight to (1, 1) instead, and a
    // refill ends up in the gap at (0, 1).
    const Case cases[] = {
        {"a column closes up", "p \n _ \n g \n _", "? \n ? \n p \n g"},
        {"holes are fallen through", "p \n g \n # \n # \n _", "? \n p \n # \n # \n g"},
        {"loose obstacles fall", "p \n TP \n _", "? \n p \n TP"},
        {"nothing passes a block", "p \n B \n _", "p \n B \n _"},
        {"under a block, the right neighbour is asked first", "r B g \n p _ y", "r B ? \n p g y"},
        {"or else the left one", "r B B \n p _ y", "? B B \n p r y"},
        {"a neighbour fills its own column first", "B g \n _ _ \n p y", "B ? \n ? g \n p y"},
        {"a falling piece slides left before right", "# r # \n B _ B \n _ p _", "# ? # \n B ? B \n r p ?"},
        {"a curtain holds its piece", "p \n g \n _ \n [covers] \n . \n Cr5 \n .", "p \n g \n _"},
        {"and takes none", "p \n _ \n [covers] \n . \n Cr5", "p \n _"},
        {"a spawner is not fed from above", "p \n _ \n _ \n [spawners] \n . \n a \n . \n [spawner a]", "p \n ? \n ?"},
    };
    for (const Case& fall : cases) {
        SCOPED_TRACE(fall.story);
        Play(fall.before);
        Settle();
        ExpectBoard(fall.after);
        ExpectItemsOnTheirCells();
    }
}

TEST_F(GravityTest, AColumnFallsQuicklyAndItsPiecesKeepTheirDistance) {
    Play("p \n r \n _ \n _ \n _ \n _ \n _ \n _ \n _");
    const float start = Time::Now();
    // The predicate also checks the spacing each time it is called, so the distance is sampled
    // throughout the fall. An empty cell counts as falling, because its refill is still to come.
    const auto haveLanded = [&] {
        bool isFalling = false;
        const SceneObject* above = nullptr;
        for (const auto& cell : Runner().Grid().Cells()) {
            isFalling |= !cell->HasItem() || Runner().IsCellReceivingGravity(*cell);
            if (cell->HasItem()) {
                const SceneObject& item = cell->Item()->Object();
                // The topmost piece has nothing above it, and the value 1 lets it pass. The check
                // relies on a single column whose cells are listed from top to bottom.
                EXPECT_GT(above ? above->Position().y - item.Position().y : 1, 0.7f);
                above = &item;
            }
        }
        return !isFalling;
    };
    ASSERT_TRUE(StepUntil(haveLanded));
    EXPECT_LT(Time::Now() - start, 0.9f);
}

TEST_F(GravityTest, EachWaveOfLandingPiecesKnocksOnce) {
    const CountingTrack& heard = CountingTrack::Under(Sound("board/land"));
    Play(R"(p g b p
            y p g y
            r r g b
            b y r p
            g b p y)");
    StepFrames();
    EXPECT_EQ(heard.plays, 0) << "a board that stands still";

    // The r from (2, 3) joins the two reds in row 2. Once they have gone and the columns have
    // dropped, g stands at (2, 2) and (2, 3), so the next swap, which brings g from (1, 1) to (2,
    // 1), completes a column of three. The play count is a running total.
    Swap({2, 3}, {2, 2});
    Settle();
    EXPECT_EQ(heard.plays, 1) << "eleven pieces fell";
    Swap({1, 1}, {2, 1});
    Settle();
    EXPECT_EQ(heard.plays, 2) << "a column of three came in";
}

TEST_F(GravityTest, ThePlayerCanMoveWhileAnotherColumnFalls) {
    Play(R"(r r g # p
            b y r # _
            # # # # _)");
    StepFrames(3);
    // The holes at x = 3 keep the two sides apart. The p on the right is still on its way down,
    // yet the swap that lines up three reds in row 0 has to be accepted.
    ASSERT_TRUE(Runner().IsCellReceivingGravity(Cell(4, 1)));
    Swap({2, 1}, {2, 0});
    EXPECT_TRUE(Runner().IsValidSwapping());
}

TEST_F(GravityTest, AnItemThatWasSwappedBackUpDoesNotHoldTheOneBelowIt) {
    Play("_ \n p \n r");
    // The red piece once fell out of the bottom cell, and has found its way above the purple one since.
    IGridItem& red = *Cell(0, 2).Item();
    Cell(0, 2).TryDropItem();
    Cell(0, 0).SetItem(red);
    red.Object().SetPosition(Cell(0, 0).Position());

    Settle(3);
    ExpectBoard("? \n r \n p");
}

TEST_F(GravityTest, APieceThatHaltedInAReservedCellLandsAndMatchesOnceItIsReleased) {
    Play(R"(# # p
            p p _)");
    StepFrames(2);
    // After two frames the falling p already belongs to the lower cell, so the reservation catches
    // it on its way. A landed piece has a fall speed of 0; a higher one shows that the landing,
    // and with it the match of three, is still pending.
    const IGridItem& piece = *Cell(2, 1).Item();
    ReservedCells reserved(Runner());
    reserved.Add(Cell(2, 1));
    StepSeconds(1);
    EXPECT_GT(piece.FallSpeed(), 0) << "it has not landed";

    reserved.ReleaseAll();
    Settle();
    ExpectBoard(R"(# # ?
                   ? ? ?)");
}

TEST_F(GravityTest, SpawnersGiveTheirEntriesInTurnAndThenPlainPieces) {
    Play(R"(_ _
            _ _
            _ _
            _ _
            [spawners]
            a a
            . .
            . .
            . .
            [spawner a]
            spawn = TP x2
            spawn = | x1)");
    Settle();
    // The first piece out falls lowest, so this reads from the bottom up: two teapots, one line
    // and a plain piece for the fourth cell. Both columns get the full supply, since the two
    // spawner cells do not share one.
    ExpectBoard(R"(?  ?
                   |  |
                   TP TP
                   TP TP)");
    EXPECT_EQ(Runner().loadedLevel->levelData.spawnerDatas.at(0).spawnDatas.size(), 2U) << "the level keeps its own";
}

TEST_F(GravityTest, SpawnersHonourChancesAndWeights) {
    // A chance of 0.4 leaves the other refills to plain pieces. Weights share out the turns, here
    // 0.3 / (0.3 + 0.9) = 0.25, while the unweighted entry after them has to wait. Counts of 999
    // outlast the 400 refills.
    const std::pair<const char*, float> cases[] = {
        {"spawn = TP x999 chance 0.4", 0.4f},
        {"spawn = TP x999 weight 0.3 \n spawn = . x999 weight 0.9 \n spawn = TP x999", 0.25f},
    };
    constexpr int kRefills = 400;
    for (const auto& [rule, share] : cases) {
        Play(fmt::format("_ \n B \n [spawners] \n a \n . \n [spawner a] \n {}", rule));
        int teapots = 0;
        for (int refill = 0; refill < kRefills; ++refill) {
            StepFrames();
            teapots += CountOf(ItemTypeEnum::Teapot);
            Hit(0, 0);
            StepFrames();
        }
        // For 400 independent draws the standard deviation is at most about 0.025, so the
        // tolerance is more than three of them wide.
        EXPECT_NEAR(static_cast<float>(teapots) / kRefills, share, 0.08f) << rule;
    }
}

TEST_F(GravityTest, HolesInsideAColumnAreMaskedUnlessASpawnerIsBelow) {
    Play("# p \n r # \n # y \n g # \n [spawners] \n . . \n . . \n . a \n . . \n [spawner a]");
    std::vector<Vector3> masks;
    for (const SceneObject* child : Runner().Grid().cellParent->Children()) {
        if (child->Find<SpriteMask>()) {
            masks.push_back(child->Position());
        }
    }
    // The hole at (0, 2) lies between r and g. The one at (1, 1) has a spawner right below it, and
    // the other two lie at the ends of their columns.
    EXPECT_THAT(masks, testing::ElementsAre(Runner().Grid().GetPosition(0, 2)));
}

class RandomPlayTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    /// A swap of any two neighbours, most often one that matches, or a tap.
    void MakeAnyMove() {
        if (!Runner().Object().Get<Match3InputManager>().CanHandleInput()) {
            return;
        }
        const Ref<Match3::GridCell> cell = Random::Pick(Runner().Grid().Cells());
        const int choice = Random::Range(0, 4);
        // When no swap is possible, a choice below 2 falls through to the last branch and swaps
        // two neighbours instead.
        if (choice < 2 && !Runner().PossibleSwaps().empty()) {
            const Gameplay::Swap swap = Random::Pick(Runner().PossibleSwaps());
            Runner().Swap(*swap.cellA, *swap.cellB);
        } else if (choice == 2) {
            Runner().Click(*cell);
        } else if (const auto neighbours = cell->GetAdjacentGridCells(); !neighbours.empty()) {
            Runner().Swap(*cell, *Random::Pick(neighbours));
        }
    }

    /// The swaps that the runner gives when asked, even while the board moves, are those that counting now finds.
    void ExpectSwapsAsCountedNow() {
        const auto listed = [this] {
            std::vector<std::tuple<const Match3::GridCell*, const Match3::GridCell*, ItemTypeEnum, ItemTypeEnum>> swaps;
            for (const Gameplay::PossibleSwap& swap : Runner().PossibleSwaps()) {
                swaps.emplace_back(swap.cellA.Get(), swap.cellB.Get(), swap.powerupAtCellA, swap.powerupAtCellB);
            }
            return swaps;
        };
        // Copied before the update, which may change the runner's list. The comparison covers the
        // order and the resulting powerups too, not just the pairs of cells.
        const auto asked = listed();
        Runner().UpdatePossibleSwaps();
        EXPECT_EQ(asked, listed()) << (Runner().IsBusy() ? "while the board moves" : "while the board rests");
    }

    /// Whether the top of the column, a loose item above it, or one beside a block above it could fill the cell.
    bool IsFillable(const Match3::GridCell& cell) const {
        const auto isLoose = [](const Match3::GridCell* source) {
            return source && source->HasItem() && source->ItemType() != ItemTypeEnum::Block;
        };
        for (int y = cell.Coordinates().y - 1; y >= 0; --y) {
            if (const auto* above = Runner().Grid().Item(cell.Coordinates().x, y); above && above->HasItem()) {
                // The diagonal offsets start from the cell itself, not from the item found above
                // it. With a hole in between, the row right above the cell is still the one that
                // counts.
                return isLoose(above) || isLoose(cell.GetCellAt({-1, -1})) || isLoose(cell.GetCellAt({1, -1}));
            }
        }
        return true;
    }
};

TEST_P(RandomPlayTest, HastyPlayAlwaysSettlesWithNothingLeftToDo) {
    Random::Seed(static_cast<std::uint64_t>(GetParam()));
    refillsAreInert = false;
    reshufflesWhenStuck = true;
    // Repeats act as weights: of the twelve entries four are blocks and three are holes.
    const std::vector<std::string> extras{"#", "#", "#", "B", "B", "B", "B", "TP", "-", "|", "*", "F"};
    std::string board;
    for (int place = 0; place < 8 * 8; ++place) {
        board += Random::Range(0, 5) < 2 ? Random::Pick(extras) : ".";
        board += place % 8 == 7 ? '\n' : ' ';
    }
    // A run makes at most 5 x 12 = 60 moves, far below the limit of 999, so it does not end for
    // want of moves.
    Play(board, "moves = 999 \n colors = red yellow green blue \n goal = red 9999");

    for (int round = 0; round < 5; ++round) {
        for (int move = 0; move < 12; ++move) {
            MakeAnyMove();
            StepFrames(Random::Range(1, 20));
            ExpectSwapsAsCountedNow();
        }
        StepSeconds(0.3f);
        Settle();

        SCOPED_TRACE(Picture());
        for (const auto& cell : Runner().Grid().Cells()) {
            const Vector2Int place = cell->Coordinates();
            ASSERT_FALSE(Runner().HasMatchAfterSwap(place.x, place.y)) << fmt::format("a ready match at {}", *cell);
            ASSERT_FALSE(!cell->HasItem() && IsFillable(*cell)) << fmt::format("{} is left empty", *cell);
        }
        // A hint nudges a piece off its cell, which would fail the position check below.
        Runner().ClearRandomMatchHighlight();
        ExpectItemsOnTheirCells();
    }
}

// Seeds 0 to 7 give eight runs, and a failing one can be repeated by its number.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 8));

}  // namespace
