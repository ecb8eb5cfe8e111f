/*
 * Plays the garden by finger and mouse and checks what each gesture does to items, menus, map and
 * camera. A test opens a small board, sends presses, moves and releases, lets things settle, and
 * then compares the board text or the map's position and zoom. Much depends on timing: hold
 * lengths, frames between events and flights still under way decide what a touch means.
 */
#include "content/merge/MergeAssets.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "merge/GardenTest.hpp"
#include "merge/areas/MergeGridCell_LockUI.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/board/MergeGridSettingPref.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/touch/MergeGridTouchHelper_Map.hpp"
#include "merge/touch/MergeGridTouchHelper_Map_AutoRun.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Text.hpp"

#include <gtest/gtest.h>

namespace {

class GardenTouchTest : public GardenTest {
protected:
    // The screen size is static state that would leak into the next test. Resetting it here works
    // even when a failed assertion leaves a test early.
    ~GardenTouchTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void Hold(Vector2 point, float seconds) {
        Press(point);
        StepSeconds(seconds);
        Release();
    }

    static MergeGridTouchHelper_Map& Map() { return *Scenes::Find<MergeGridTouchHelper_Map>(); }
};

TEST_F(GardenTouchTest, TapsSelectAnItemAndMoveItToAnEmptyCell) {
    Open({"n1 t1 .. .. .. .."});
    Tap(At(0, 0));
    // A finger that slides 9 pixels still counts as a tap: t1 is selected in place of n1, and
    // neither item moves.
    Drag(At(1, 0), At(1, 0) + Vector2(9, 0));
    EXPECT_EQ(Cell(0, 0).GetGridItem()->GetItemState(), ItemStateEnum::Idle);
    EXPECT_EQ(Cell(1, 0).GetGridItem()->GetItemState(), ItemStateEnum::Clicked);

    // A lock shows its count, and leaves the selection alone.
    Tap(At(0, 4));
    const auto& counter = *Cell(0, 4).Object().FindInChildren<MergeGridCell_LockUI>();
    EXPECT_TRUE(counter.lockMegaObject->IsActiveSelf());
    EXPECT_EQ(counter.barTextMega->text, "0/15");

    Tap(At(4, 2));
    EXPECT_FALSE(counter.lockMegaObject->IsActiveSelf());
    // That t1 arrives at (4, 2) also shows that the tap on the lock in between did not drop the
    // selection.
    EXPECT_EQ(Board(), Rows({"n1 .. .. .. .. ..", ".. .. .. .. .. ..", ".. .. .. .. t1 .."}));
}

TEST_F(GardenTouchTest, NoTouchTakesAnItemFromBehindItsLock) {
    Open();
    // A drag that begins on a lock pans the map, and leaves that cell as the one touched last.
    Map().SetBlockInput(true);
    Press(At(1, 4));
    StepSeconds(0.4f);
    MoveTo(At(1, 0));
    Release();
    // Even held for 0.4 s, an item behind a lock must not be picked up. The hold, drag and tap
    // that follow try other ways to get it out through the cell touched last.
    EXPECT_EQ(Cell(1, 4).GetGridItem()->GetItemState(), ItemStateEnum::Idle);
    Hold(At(1, 0), 0.4f);
    Drag(At(1, 4), At(1, 0));
    Tap(At(1, 0));
    Settle();

    EXPECT_FALSE(Cell(1, 0).HasItem());
    EXPECT_TRUE(Cell(1, 4).HasItem());
    // The cell shows an item, but a lock's item is not written to the cell's save as long as the
    // lock holds it.
    EXPECT_FALSE(PrefJson::Exists(Cell(1, 4).saveKey_item()));
}

TEST_F(GardenTouchTest, OnlyALongPressKeepsTheMenuThatSells) {
    Open({".. .. n2 .. .. .."});
    // Letting go after 0.5 s leaves no menu, while 1.2 s is long enough for it to stay open.
    Hold(At(2, 0), 0.5f);
    EXPECT_EQ(Scenes::Find<MergeGridSettingPref>(), nullptr);

    Hold(At(2, 0), 1.2f);
    Ref<MergeGridCell> offered;
    HomeEvents().CallMenuOpenEventDelete.AddStatic([&](MergeGridCell& cell) { offered = cell; });
    Tap(At(*Scenes::FindNamed("AskToSell")));
    EXPECT_EQ(offered, &Cell(2, 0));

    // Asking to sell only names the cell; the item leaves the board, and the menu closes, when
    // this event reports the sale.
    HomeEvents().OnItemSettingSoldEvent.Raise();
    EXPECT_EQ(Board()[0], ".. .. .. .. .. ..");
    EXPECT_EQ(Scenes::Find<MergeGridSettingPref>(), nullptr);
}

TEST_F(GardenTouchTest, ATouchOffTheCellsClosesWhatIsOpenOverThem) {
    Open({".. .. n2 .. .. .."});
    Hold(At(2, 0), 1.2f);
    ASSERT_NE(Scenes::Find<MergeGridSettingPref>(), nullptr);
    Tap(At(*Scenes::FindNamed("pavilion")));
    EXPECT_EQ(Scenes::Find<MergeGridSettingPref>(), nullptr);

    HomeEvents().OnBubbleItemCreateEvent.Raise(Cell(2, 0).ItemInfo(), Vector3(0), MergeBubbleEnum::Storage);
    // Opens the lock's count before the bubble is tapped, so that there is something for that
    // touch to close.
    Tap(At(0, 4));
    Settle();
    const SceneObject& counter = *Cell(0, 4).Object().FindInChildren<MergeGridCell_LockUI>()->lockMegaObject;
    ASSERT_TRUE(counter.IsActiveSelf());
    Tap(At(*Scenes::FindNamed("StorageBubble")));
    EXPECT_FALSE(counter.IsActiveSelf());
}

TEST_F(GardenTouchTest, AnItemTappedOnItsWayStillReachesItsCell) {
    Open({"n1 .. .. .. .. .."});
    Tap(At(0, 0));
    Tap(At(5, 2));
    // No time is allowed to settle after the first tap, so this one hits the item while it is
    // still travelling.
    Tap(At(5, 2));
    Settle();
    EXPECT_EQ(Cell(5, 2).GetGridItem()->GetItemState(), ItemStateEnum::Clicked);
    // The item's position is relative to its cell, so a length near 0 means it has arrived and did
    // not stop where it was tapped.
    EXPECT_LT(glm::length(Cell(5, 2).GetGridItem()->Object().LocalPosition()), 0.01f);
}

TEST_F(GardenTouchTest, TheMapFollowsOneFingerWithinItsBoundsEvenAfterAResize) {
    Open();
    // Doubling the size once the garden is open makes the map work with a screen other than the
    // one it started on.
    Screen::SetSize(2 * Screen::Width(), 2 * Screen::Height());
    StepFrames();
    const Vector2 from = At(2, 1);
    Press(from);
    MoveTo(from + Vector2(12, 0));
    // The first 12 pixels only get the pan going. Measuring from here leaves 112 - 12 = 100 pixels
    // of finger travel, which the map must match to within 4.
    const Vector2 before = At(2, 1);
    MoveTo(from + Vector2(112, 0));
    Settle();
    EXPECT_NEAR(At(2, 1).x - before.x, 100, 4);

    MoveTo(from + Vector2(5000, 0));
    // Dragging right moves the view left, so a pull far beyond the edge has to stop at the
    // smallest x.
    EXPECT_EQ(Map().targetPos().x, Map().moveXY_min.x);
}

TEST_F(GardenTouchTest, FingersWaitForTheCameraToFinishItsFlight) {
    Open();
    auto& autoRun = *Scenes::Find<MergeGridTouchHelper_Map_AutoRun>();
    const Vector2 from = At(2, 4);
    autoRun.FocusToWorld(0, -720, Map().zoomMax, /*instant=*/false);
    Press(from);
    // This drag falls within the flight and the finger stays down until it ends. It must not
    // divert the camera, which has to arrive near -720 with input open again.
    MoveTo(from + Vector2(0, -300));
    StepSeconds(autoRun.focusDuration);
    Release();
    Settle();
    const Vector3 arrival = Camera::Main()->Object().Position();
    EXPECT_NEAR(arrival.y, -720, 60);
    EXPECT_FALSE(Map().BlockInput());

    // The same drag, now with the camera at rest, does pan: pulling down takes the view up.
    Drag(from, from + Vector2(0, -300));
    Settle();
    EXPECT_GT(Camera::Main()->Object().Position().y, arrival.y + 100);
}

TEST_F(GardenTouchTest, ASecondFingerDropsNothingAndZooms) {
    Open({"n1 .. .. .. .. .."});
    Press(At(0, 0));
    MoveTo(At(2, 1));
    // The second finger lands while the first still carries n1 over (2, 1). The item has to return
    // to (0, 0) instead of dropping, and the spread of 900 pixels zooms in to the limit.
    Press(At(3, 1), 1);
    MoveTo(At(3, 1) + Vector2(900, 0), 1);
    Release(1);
    Release();
    Settle();

    EXPECT_EQ(Board()[0], "n1 .. .. .. .. ..");
    EXPECT_NEAR(Camera::Main()->orthographicSize, Map().zoomMin, 1);
}

TEST_F(GardenTouchTest, TheWheelZoomsWithoutOpeningTheChestUnderTheMouse) {
    Open({".. .. x1 .. .. .."});
    const float zoom = Map().targetZoom();
    // The pointer is moved without a press, so the chest is only under the mouse. Turning the
    // wheel by -1 raises the zoom value, and the chest must stay closed.
    InputFeed::Move(At(2, 0));
    InputFeed::TurnWheel(-1);
    Settle();

    EXPECT_GT(Map().targetZoom(), zoom);
    EXPECT_EQ(Board()[0], ".. .. x1 .. .. ..");
}

TEST_F(GardenTouchTest, ALessonAllowsOnlyItsOwnDrag) {
    Open({"n1 t1 .. .. .. .."});
    // Limits dragging to one start and one end cell. Open has added the tutorial and its helper
    // data, so both pointers are set by now.
    MergeTutorialMaster::instance->tutorialHelperData->dragItemLimitInfo = {true, Cell(0, 0), Cell(4, 2)};
    const Vector3 view = Map().targetPos();

    // Three drags break the limit in turn: another item to the right cell, the right item to
    // another cell, and one on the scenery that would pan the map. Neither board nor view may
    // change.
    Drag(At(1, 0), At(4, 2));
    Drag(At(0, 0), At(0, 2));
    Drag(At(*Scenes::FindNamed("pool")), At(0, 2));
    EXPECT_EQ(Board()[0], "n1 t1 .. .. .. ..");
    EXPECT_EQ(Map().targetPos(), view);

    Drag(At(0, 0), At(4, 2));
    EXPECT_EQ(Board()[2], ".. .. .. .. n1 ..");
}

}  // namespace
