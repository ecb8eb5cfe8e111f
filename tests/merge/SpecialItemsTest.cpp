/*
 * Exercises items that do more than merge: chests, bubbles, gem bags and powerup boxes. Taps and
 * drags go in through the garden fixture, and results are read from the board rows, the bubbled
 * items and the wallet. Bubbles are where items end up when the board has no room, so several
 * tests first fill the board and then free chosen cells to see what returns. Boards use text rows
 * in which t3 stands for tea_3.
 */
#include "content/framework/Sounds.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "merge/GardenTest.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/bubbles/MergeBubblePref_Graphic.hpp"
#include "merge/bubbles/MergeBubblePref_Storage.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/LocalizedText.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "support/CountingTrack.hpp"

#include <gtest/gtest.h>

namespace {

using SpecialItemsTest = GardenTest;

TEST_F(SpecialItemsTest, TheFirstChestMovesWhateverStandsOnItsCells) {
    Open({"x1 t3 .. .. .. .."});
    // Each entry pairs an item and level with its goal cell. Cell (0, 0) is the chest's own, and
    // (1, 0) is taken by t3, which has to give way.
    MergeTutorialMaster::instance->tutorialHelperData->ChestFixItems = {{{MergeItemEnum::Item1, 1}, Cell(0, 0)},
                                                                        {{MergeItemEnum::Item1, 2}, Cell(1, 0)},
                                                                        {{MergeItemEnum::Item1, 3}, Cell(2, 0)}};
    // Taken before the tap so that the sound is counted from the start.
    const CountingTrack& leaps = CountingTrack::Under(Sound("merge/spawn"));
    Tap(At(0, 0));
    Settle();
    EXPECT_EQ(leaps.plays, 1) << "three items that leap out together";

    EXPECT_EQ(Board()[0], "n1 n2 n3 .. .. ..");
    // The displaced t3 now stands in the row above the first written one, directly over its old
    // cell.
    EXPECT_EQ(Cell(1, -1).ItemInfo(), MergeItemNamed("tea_3"));
    EXPECT_EQ(Cell(0, 0).GetGridItem()->Object().LocalPosition(), Vector3(0));
}

TEST_F(SpecialItemsTest, TheFirstChestBubblesAnOccupantThatHasNowhereToGo) {
    Open({"x1 t3 .. .. .. .."});
    // Leaves no free cell, so t3 cannot step aside as in the previous test. The chest's own cell
    // is no refuge either, since the second entry claims it.
    FillBoard();
    MergeTutorialMaster::instance->tutorialHelperData->ChestFixItems = {{{MergeItemEnum::Item1, 1}, Cell(1, 0)},
                                                                        {{MergeItemEnum::Item1, 2}, Cell(0, 0)}};
    Tap(At(0, 0));
    EXPECT_EQ(Board()[0], "n2 n1 t6 t6 t6 t6");
    EXPECT_EQ(BubbledItems(), std::vector{MergeItemNamed("tea_3")});
}

TEST_F(SpecialItemsTest, AFullBoardOverflowsIntoOneBubbleThatKeepsItsItemsAndItsPlace) {
    // With one chest already counted as opened, the two on this board do not act as the first
    // chest with its fixed items.
    ChestsOpened().SetIntValue(1);
    Open({".. .. .. .. .. ..", ".. x1 x1 .. .. .."});
    FillBoard();
    Tap(At(1, 1));
    // Gives the first chest's overflow time to form a bubble. The second chest must then add to
    // that bubble rather than start another, which the count of 1 below checks.
    StepSeconds(1.5f);
    Tap(At(2, 1));
    ASSERT_EQ(BubbledItems().size(), 12U);
    ASSERT_EQ(Scenes::FindAll<MergeBubblePref_Storage>().size(), 1U);

    Drag(At(Scenes::Find<MergeBubblePref>()->Object()), At(4, 2));
    const Vector3 place = Scenes::Find<MergeBubblePref>()->Object().Position();
    Reopen();
    // Held as a Ref because the bubble is expected to disappear below, and the test must still be
    // able to ask whether it exists.
    const Ref<MergeBubblePref> bubble = Scenes::Find<MergeBubblePref>();
    EXPECT_EQ(bubble->Object().Position(), place);

    // The newest come out first, as far as there is room.
    const MergeItemInfoClass newest = BubbledItems().back();
    Cell(0, 0).RemoveItem();
    Tap(At(bubble->Object()));
    EXPECT_EQ(Cell(0, 0).ItemInfo(), newest);
    EXPECT_EQ(BubbledItems().size(), 11U);

    // Clears the first two rows, 2 * 6 = 12 cells. The 11 items still in the bubble all fit, which
    // empties and removes it and leaves one cell free.
    for (int index = 0; index < 2 * kColumns; ++index) {
        Cell(index % kColumns, index / kColumns).RemoveItem();
    }
    Tap(At(bubble->Object()));
    Settle();
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(BubbledItems().empty());
    EXPECT_EQ(garden->board.FindAllEmptyCells().size(), 1U);
}

// The second tap lands on the cell the bag has just left. Paying again there would push the wallet
// past 30.
TEST_F(SpecialItemsTest, AGemBagPaysOnce) {
    Open({"g1 .. .. .. .. .."});
    Tap(At(0, 0));
    Tap(At(0, 0));

    EXPECT_EQ(Wallet().GetAmount(ShopEnum::Gem), 30);
    EXPECT_EQ(Board()[0], ".. .. .. .. .. ..");
}

TEST_F(SpecialItemsTest, AFullPowerupBoxPaysEvenInMidDrag) {
    const auto powerups = [] {
        // The total of the three kinds is compared, so the test does not depend on which of them
        // the box pays out.
        return Wallet().GetAmount(ShopEnum::PowerUpRocket) + Wallet().GetAmount(ShopEnum::PowerUpBomb) +
               Wallet().GetAmount(ShopEnum::PowerUpDiscoBall);
    };
    Open({"b2 .. b2 b2 .. n1"});
    const int before = powerups();
    // Joins three b2 into the full box at (2, 0), which the next gesture picks up.
    Drag(At(0, 0), At(2, 0));
    Settle();

    Press(At(2, 0));
    MoveTo(At(5, 0));
    // Held still over n1 long enough for the box to pay and vanish while the finger is down. The
    // later move and release then have nothing to carry, and n1 must stay idle in its place.
    StepSeconds(1.5f);
    MoveTo(At(5, 0) + Vector2(2, 0));
    Release();
    Settle();

    EXPECT_EQ(powerups(), before + 1);
    EXPECT_EQ(Board()[0], ".. .. .. .. .. n1");
    EXPECT_EQ(Cell(5, 0).GetGridItem()->GetItemState(), ItemStateEnum::Idle);
}

// Two storage items separated by a balloon show that bubbles are shared by kind: three events give
// two bubbles, and the storage one holds two items.
TEST_F(SpecialItemsTest, BoughtItemsWaitInABubbleOfTheirOwn) {
    Open();
    const Vector3 start = Cell(0, 2).Object().Position();
    for (const auto kind : {MergeBubbleEnum::Storage, MergeBubbleEnum::Balloon, MergeBubbleEnum::Storage}) {
        HomeEvents().OnBubbleItemCreateEvent.Raise(MergeItemNamed("tea_2"), start, kind);
    }
    StepSeconds(2);

    const auto bubbles = Scenes::FindAll<MergeBubblePref_Storage>();
    ASSERT_EQ(bubbles.size(), 2U);
    EXPECT_EQ(bubbles[0]->BubbleItemInfos().size(), 2U);
    EXPECT_EQ(bubbles[1]->bubblePrefHelper->bubbleGraphic->titleText->Term(), "Merge/Bubble/Balloon");
    // The bubble does not stay at the cell it was raised from but comes to rest about 190 units
    // away.
    EXPECT_NEAR(glm::distance(bubbles[1]->HandlePos(), start), 190, 10);
}

}  // namespace
