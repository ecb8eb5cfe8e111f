/*
 * Plays whole drags and taps on a merge board and compares the outcome with boards written as
 * text. The table-driven part opens a board, makes one drop, lets it settle and compares rows. The
 * remaining tests interfere with running merges: one touches items in flight, the other makes
 * hundreds of random moves with restarts and checks that a sum over the saved items stays the
 * same.
 */
#include "content/merge/MergeCatalogue.hpp"
#include "content/merge/MergeItems.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "merge/GardenTest.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/items/MergeGridItem_Movement.hpp"
#include "merge/touch/MergeGridTouchHelper_Map.hpp"
#include "platform/core/Random.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/scene/Scenes.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Boards are lists of rows from top to bottom, with two characters to a cell: a letter for the
// kind and a digit for the level, or dots for an empty cell.
struct Drop {
    // Becomes the test's name suffix, so it must be unique within the table and hold just letters,
    // digits or underscores.
    const char* name;
    std::vector<std::string> before;
    // Three connected items make one of the next level, and a remainder stays: five n1 give one n2
    // and two n1, six t2 give two t3. Connection runs along sides, not corners, which is why the
    // diagonal n1 in TwoAlikeOnlyMakeWay does not count as a third.
    std::vector<std::string> after;
};

// The item at the top left is dropped on the third cell of the middle row.
// clang-format off
const Drop kDrops[] = {
    {"OnAnEmptyCell",
     {"n1 .. .. .. .. ..", ".. .. .. .. .. ..", ".. .. .. .. .. .."},
     {".. .. .. .. .. ..", ".. .. n1 .. .. ..", ".. .. .. .. .. .."}},
    {"TwoAlikeOnlyMakeWay",
     {"n1 .. .. .. .. ..", ".. .. n1 .. .. ..", ".. .. .. n1 .. .."},
     {".. .. n1 .. .. ..", ".. .. n1 .. .. ..", ".. .. .. n1 .. .."}},
    {"Three",
     {"n1 .. .. .. .. ..", ".. .. n1 n1 n2 ..", ".. .. t1 .. .. .."},
     {".. .. .. .. .. ..", ".. .. n2 .. n2 ..", ".. .. t1 .. .. .."}},
    {"FiveLeaveTwo",
     {"n1 .. .. .. .. ..", ".. .. n1 n1 n1 n1", ".. .. .. .. .. .."},
     {".. .. n1 .. .. ..", ".. n1 n2 .. .. ..", ".. .. .. .. .. .."}},
    {"SixMakeTwo",
     {"t2 .. .. .. .. ..", ".. .. t2 t2 t2 ..", ".. .. .. .. t2 t2"},
     {".. .. t3 .. .. ..", ".. .. t3 .. .. ..", ".. .. .. .. .. .."}},
    {"NothingConnectsThroughTheStartCell",
     {"n1 n1 n1 .. .. ..", "n1 .. n1 .. .. ..", ".. .. .. .. .. .."},
     {".. .. n1 .. .. ..", "n1 .. n2 .. .. ..", ".. .. .. .. .. .."}},
    {"TheTopLevelDoesNotMerge",
     {"n6 .. .. .. .. ..", ".. .. n6 n6 .. ..", ".. .. .. .. .. .."},
     {".. .. n6 .. .. ..", ".. .. n6 n6 .. ..", ".. .. .. .. .. .."}},
    {"TheFinestCrystalStandsInForAnything",
     {"c3 .. .. .. .. ..", ".. .. t4 t4 .. ..", ".. .. .. .. .. .."},
     {".. .. .. .. .. ..", ".. .. t5 .. .. ..", ".. .. .. .. .. .."}},
    {"ButNotForACrystal",
     {"c3 .. .. .. .. ..", ".. .. c1 c1 .. ..", ".. .. .. .. .. .."},
     {".. .. c1 .. .. ..", ".. .. c3 c1 .. ..", ".. .. .. .. .. .."}},
    {"TheFirstChestStaysPut",
     {"x1 .. .. .. .. ..", ".. .. n1 .. .. ..", ".. .. .. .. .. .."},
     {"x1 .. .. .. .. ..", ".. .. n1 .. .. ..", ".. .. .. .. .. .."}},
};
// clang-format on

class DropTest : public GardenTest, public testing::WithParamInterface<Drop> {};

TEST_P(DropTest, LeavesTheBoardSavedAndAtRest) {
    Open(GetParam().before);
    // Coordinates are column first, then row, both from zero: (2, 1) is the third cell of the
    // middle row.
    Drag(At(0, 0), At(2, 1));
    Settle();

    EXPECT_EQ(Board(), GetParam().after);
    // The right text is not enough. An item left in a moving state, or stopped short of its
    // parent's origin, would still read correctly on the board, so state and position are checked
    // on every item found.
    for (const MergeGridItem* item : Scenes::FindAll<MergeGridItem>()) {
        EXPECT_EQ(item->GetItemState(), ItemStateEnum::Idle) << item->Object().Path();
        EXPECT_LT(glm::length(item->Object().LocalPosition()), 0.01f) << item->Object().Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Merge, DropTest, testing::ValuesIn(kDrops), [](const auto& test) { return test.param.name; });

class MergeRuleTest : public GardenTest {
protected:
    /// What the unlocked items are worth in first-level ones, which no move may change.
    int Worth() const {
        // Counts an item of level n as 3^(n-1), since three items make one of the next level. A
        // plain merge keeps the sum: five n1 are worth 5, and so are one n2 and two n1, 3 + 2.
        int worth = 0;
        for (const auto& cell : garden->board.GetGridCells()) {
            // Reads the saved data rather than the objects on screen, so the sum can be taken
            // while items are still flying. Cells without a saved item are skipped.
            if (PrefJson::Exists(cell->saveKey_item())) {
                // Rounded because pow works in floating point, and cutting off a result just under
                // 9 would give 8.
                worth += Math::RoundToInt(std::pow(3, cell->DataStore_LoadItem().level - 1));
            }
        }
        return worth;
    }
};

TEST_F(MergeRuleTest, ItemsOnTheirWayIntoAMergeCannotBeTouched) {
    Open({"n1 n1 .. .. .. ..", ".. .. n1 n1 .. t1"});
    // A flight of a whole second leaves time for the touches below to land while the merge is
    // still under way.
    PlainItemTemplate().Object().Get<MergeGridItem_Movement>().flyDuration = 1;
    Drag(At(0, 0), At(2, 1));

    // Tries to drag off an item that is flying into the merge, then taps the goal cell and the one
    // below it.
    Drag(At(3, 1), At(3, 2));
    Tap(At(2, 1));
    Tap(At(2, 2));
    Press(At(1, 0));
    MoveTo(At(1, 1));
    // Brings a bystander, the n1 from (1, 0), over the merging cell and lets go one frame later.
    // It must end up back on its own cell without joining the merge.
    InputFeed::Move(At(2, 1));
    StepFrames();
    InputFeed::Release(At(2, 1));
    StepSeconds(1.5f);

    EXPECT_EQ(Board(), Rows({".. n1 .. .. .. ..", ".. .. n2 .. .. t1", ".. .. .. .. .. .."}));
}

TEST_F(MergeRuleTest, NothingIsLostOrDoubledUnderHastyDragsAndRestarts) {
    Open({"n1 n1 t1 n1 t1 n2", "n1 t1 n1 n1 n2 t1", "n1 n1 t1 n2 n1 t1"});
    const int worth = Worth();
    const auto emptyCells = garden->board.FindAllEmptyCells().size();
    // The fixed seed keeps the random sequence from changing between runs, so a failing move can
    // be reached again.
    RandomSource finger(5);
    // Rows begin at -1, so the finger also lands above the rows written out in Open.
    const auto anyCell = [&] { return At(finger.Range(0, kColumns), finger.Range(-1, 4)); };

    for (int move = 1; move <= 240; ++move) {
        // Without stars no lock opens and adds its item, and the map stays under the finger.
        MergeCatalogue().fixMergeStarCount = 0;
        // Looked up again for each move, because Reopen may have run since the last one.
        Scenes::Find<MergeGridTouchHelper_Map>()->SetBlockInput(true);
        // Every third move is a tap and the others are drags. Nothing settles in between, so a
        // gesture can meet items still moving from the one before.
        move % 3 == 0 ? Tap(anyCell()) : Drag(anyCell(), anyCell());
        // Restarts after moves 80, 160 and 240, without waiting for the board to come to rest.
        if (move % 80 == 0) {
            Reopen();
        }
        ASSERT_EQ(Worth(), worth) << "after move " << move;
    }
    // Guards against an empty success: the sum would also hold if no drag had any effect. Merging
    // turns several items into fewer, so free cells must have increased.
    EXPECT_GT(garden->board.FindAllEmptyCells().size(), emptyCells) << "nothing merged";
    Board();
}

}  // namespace
