/*
 * Plays the garden's beds from locked to finished and checks their plan against the rules the game
 * needs. Tests write star counts and open flags into the save first, then open the garden, which
 * builds its beds from them. After that they act through drags, taps or raised clicks, and read
 * the beds, the cells, the catalogue and the save. The later tests check the layout itself, the
 * authoring tools and the merge hints.
 */
#include "content/merge/GardenPlan.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "merge/GardenTest.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/areas/MergeAreaMaster.hpp"
#include "merge/areas/MergeArea_Graphic.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridCell_Helper.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/hints/ViewScreenGridCellsHandler.hpp"
#include "merge/tools/MergeMonitor.hpp"
#include "merge/touch/MergeGridTouchHelper_Map_AutoRun.hpp"
#include "merge/touch/MergeTouchable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Text.hpp"
#include "services/saved/SavedValues.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class GardenAreasTest : public GardenTest {
protected:
    // Looks the bed up by its key as a scene object's name and dereferences the result, so the
    // garden must be open already.
    static MergeArea& Bed(const char* key) { return Scenes::FindNamed(key)->Get<MergeArea>(); }

    /// Before the garden opens: fills all locks of a bed, but for so many stars of its first.
    static void SaveFilled(const BedPlan& bed, int starsMissing = 0) {
        int index = 0;
        for (const char* row : bed.rows) {
            for (const std::string& word : Strings::Words(row)) {
                if (word != ".") {
                    // The exchange hands over `starsMissing` once and leaves 0, so only the first
                    // lock falls short. With 3 missing, the Courtyard's first lock, which is full
                    // at 10, is saved as 7.
                    const int stars = MergeItemNamed(word).level * bed.starsPerLevel - std::exchange(starsMissing, 0);
                    // `index` moves on only for words that are locks. Counting the "." cells too
                    // would write the stars under the keys of other locks.
                    SaveStore().SetInt(fmt::format("MergeArea_{}.starFilled.{}", bed.key, index++), stars);
                }
            }
        }
    }
};

TEST_F(GardenAreasTest, TheLastStarsFreeAnItemFinishTheBedAndLetTheNextOneOpen) {
    SaveFilled(GardenBeds()[0], 3);
    Open({"n1 .. n1 n1 .. ..", "t1 .. t1 t1 .. .."});
    // All 36 cells of the first bed count: six columns by six rows, locked ones included.
    EXPECT_EQ(UsableCellCount().intValue(), 36);
    // The bed before it still lacks 3 stars, so this tap must not open South. The same tap does so
    // further down, once the Courtyard is finished.
    Tap(At(Bed("South").Object()));
    EXPECT_FALSE(Bed("South").IsOpened());

    // The second merge finds the lock's places taken by stars that are still in the air.
    Drag(At(0, 0), At(2, 0));
    Drag(At(0, 1), At(2, 1));
    StepSeconds(3);
    // Five stars are earned but the lock lacked only three, so its saved count stops at 10 instead
    // of running past it.
    EXPECT_EQ(StarsEarned().intValue(), 5);
    EXPECT_EQ(SaveStore().GetInt("MergeArea_Courtyard.starFilled.0"), 10);
    // The freed item must be in the cell's own save by now, or it would be lost when the garden is
    // next opened.
    EXPECT_EQ(Cell(0, -1).DataStore_LoadItem(), MergeItemNamed("rose_2"));
    EXPECT_TRUE(Bed("Courtyard").IsFinished());
    EXPECT_NEAR(Camera::Main()->Object().Position().y, Bed("South").Object().Position().y, 60);

    // Its cells can be played at once, through the clouds that are still lifting.
    Tap(At(Bed("South").Object()));
    const MergeCellList& cells = Bed("South").GetGridCells();
    cells[0]->CreateAndAddItem(MergeItemNamed("tea_1"));
    Drag(At(cells[0]->Object()), At(cells[8]->Object()));
    EXPECT_TRUE(cells[8]->HasMovableItem());

    Reopen();
    // South adds 30 cells to the 36. After a restart the count, the freed item and the lifted
    // clouds all have to come from the save.
    EXPECT_EQ(UsableCellCount().intValue(), 66);
    EXPECT_TRUE(Cell(0, -1).HasMovableItem());
    EXPECT_FALSE(Bed("South").Object().Get<MergeArea_Graphic>().cloudParentObject->IsActiveSelf());
    EXPECT_EQ(Bed("West").Object().Get<MergeArea_Graphic>().barText->text, "10/22");
}

TEST_F(GardenAreasTest, OpeningTheFifthBedUnlocksTheSecondWorld) {
    for (int index = 0; index < 4; ++index) {
        SaveFilled(GardenBeds()[index]);
        // A bed needs its open flag as well as its filled locks to come up as one the player has
        // finished.
        SaveStore().SetBool(fmt::format("MergeArea_{}Open", GardenBeds()[index].key), true);
    }
    Open();
    EXPECT_TRUE(MergeCatalogue().IsItemLock(MergeItemEnum::Item8));

    // The click is raised on the bed itself, so it does not matter whether the camera shows it.
    // SouthEast has to refuse while SouthWest, the fifth bed, is still closed.
    Bed("SouthEast")._mergeTouchable->OnClick.Raise();
    EXPECT_FALSE(Bed("SouthEast").IsOpened());
    Bed("SouthWest")._mergeTouchable->OnClick.Raise();
    EXPECT_FALSE(MergeCatalogue().IsItemLock(MergeItemEnum::Item8));
    // Opening the bed has already unlocked this world, so trying again reports that nothing
    // changed.
    EXPECT_FALSE(MergeCatalogue().MergeDataWorldProgress.TryUnlockWorld(1));
    // Its lock holds this, which is not found yet for being there.
    EXPECT_FALSE(MergeCatalogue().GetItemPack(MergeItemEnum::Item8)->IsItemUnlocked(1));
}

TEST_F(GardenAreasTest, TheLayoutPassesTheAuthoringChecksAndMatchesWhatTheyDerive) {
    Open();
    auto& monitor = Spawn<MergeMonitor>();
    monitor.GridMaster = garden->board;
    monitor.itemHolder = MergeCatalogue();
    monitor._mergeAreaMaster = Scenes::Find<MergeAreaMaster>();
    for (const auto& cell : garden->board.GetGridCells()) {
        // The neighbours stored in each cell must equal, in order too, those the helper finds from
        // the layout.
        EXPECT_EQ(cell->SideGridCells, cell->GridCellHelper->FindSideGrids()) << cell->GridNum();
    }
    CaptureLog();
    monitor.ValidateData();
    garden->board.PresetGridNumbers();
    // The whole log is compared, so one complaint from the validation or from the renumbering
    // fails the test.
    EXPECT_EQ(logLines, std::vector<std::string>{"Validate Done"});

    MergeArea& bed = Bed("West");
    // Two locks now share one cell, which the validation must report. Refilling the list then has
    // to leave the first lock with a cell it can keep.
    bed.lockPackList[1].gridCell = bed.lockPackList[0].gridCell;
    monitor.ValidateData();
    EXPECT_TRUE(Lists::Contains(logLines, "fill the validate lock items West"));
    bed.FillGridInLockPackList();
    EXPECT_FALSE(bed.NeedsNewCell(bed.lockPackList[0]));

    auto& placement = Spawn<MergeMonitorPlacement>();
    placement.startGrid = Cell(0, -1).Object();
    placement.ItemHolderScriptable = MergeCatalogue();
    // A point 30 to the left of and 41 above a cell's centre still snaps to that cell.
    EXPECT_EQ(placement.GetNearestGridPos(Cell(4, 2).Object().Position() + Vector3(-30, 41, 0)),
              Cell(4, 2).Object().Position());
}

TEST_F(GardenAreasTest, EveryLockHoldsAnItemThatWaitsForIt) {
    int locks = 0;
    for (const BedPlan& bed : GardenBeds()) {
        for (const char* row : bed.rows) {
            for (const std::string& word : Strings::Words(row)) {
                if (word == ".") {
                    continue;
                }
                ++locks;
                // A full box pays out and leaves by itself, even from behind a lock.
                const MergeItemInfoClass item = MergeItemNamed(word);
                EXPECT_FALSE(item.type == MergeItemEnum::PowerupBox && MergeCatalogue().IsItemMax(item))
                    << bed.key << " " << word;
            }
        }
        // `locks` is a running total, so it stands for the first bed alone only at this point. The
        // address test needs `bed` to be a reference into the list; a copy would never match.
        if (&bed == &GardenBeds().front()) {
            EXPECT_GT(locks, 0) << "the first bed has nothing for the first stars to open";
        }
    }
}

TEST_F(GardenAreasTest, HintsLookOnlyAtMovableItemsOnTheScreen) {
    Open({"n6 n6 n6 t1 n1 t1", "n1 t2 n1 n1 .. .."});
    auto& view = Spawn<ViewScreenGridCellsHandler>();
    const auto group = [&] { return view.GetMergeableGridCells(view.GetVisibleGridsWithItem(/*isNewSearch=*/true)); };
    // Exactly three of the four n1 are returned, in reading order. The three n6 are equal as well
    // but are not offered, and t1 occurs only twice.
    EXPECT_EQ(group(), MergeCellList({Cell(4, 0), Cell(0, 1), Cell(2, 1)}));

    // The jump is instant, so the next search sees the new view without any frames in between.
    // With the items off the screen, nothing may be left to suggest.
    Scenes::Find<MergeGridTouchHelper_Map_AutoRun>()->FocusToWorld(500, 0, 0, /*instant=*/true);
    EXPECT_TRUE(group().empty());
}

}  // namespace
