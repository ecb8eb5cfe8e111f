/*
 * Gives three board lessons that share one pattern. Init checks the level, StartFunc starts Teach,
 * and Teach subscribes EndCall to the board event that means success. EndCall does not finish the
 * lesson itself: it sets the saved done flag, on which Teach waits before it unsubscribes and
 * calls Complete. The chest drop may also have to wait before it starts, until a chest has been
 * saved.
 */
#include "merge/tutorial/MergeTutorialLessons.hpp"

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialHandDragManager.hpp"
#include "home/views/TouchBlocker.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "services/saved/SavedValues.hpp"

namespace DrelkAssets::Tutorial {
namespace {

constexpr int kLessonLevel = 2;
// Touches are blocked while a lesson prepares, so that the player cannot get ahead of it. Where it begins with a pause
// the block is forced, or the one that the scene starts with would cut it short.
constexpr float kChestDropBlockTime = 2;
// Longer than kSettleTime, 1.5 against 1, so the block outlasts the pause at the start of Teach.
// The same holds for the merge.
constexpr float kChestOpenBlockTime = 1.5f;
constexpr float kMergeBlockTime = 2;
/// For what the lesson before has set in motion to come to rest.
constexpr float kSettleTime = 1;

// Takes the first chest in the order of the grid's cells, and gives null when the board has none.
MergeGridCell* FindChestCell() {
    for (const auto& cell : MergeGridMaster::instance->GetGridCells()) {
        if (cell->HasItem() && cell->ItemInfo().type == MergeItemEnum::Chest1) {
            return cell.Get();
        }
    }
    return nullptr;
}

}  // namespace

void MergeTutorialStep_ChestDrop::Init() {
    LogInit();
    // Subscribed before the first try, because TryStart removes the subscription when it succeeds.
    // In the other order it would stay in place after the lesson had begun.
    eventHolder->OnRefreshChestMarker.Add(*this, &MergeTutorialStep_ChestDrop::TryStart);
    TouchBlocker::Instance->ActiveBlocker(kChestDropBlockTime);
    TryStart();
}

void MergeTutorialStep_ChestDrop::HandleDisabled() {
    eventHolder->OnRefreshChestMarker.RemoveAll(*this);
}

// Runs from Init and again at each refresh of the chest marker. Level 2 with 0 chests matches
// neither branch, so the step keeps waiting; with 1 chest it starts; level 3 goes straight to
// EndCall.
void MergeTutorialStep_ChestDrop::TryStart() {
    const int level = playMatch3Holder->GetLevelNum();
    if (level == kLessonLevel && saveIntChest->intValue() > 0) {
        // Without this, the next refresh would start a second Teach beside the first.
        eventHolder->OnRefreshChestMarker.RemoveAll(*this);
        StartFunc();
    } else if (level > kLessonLevel) {
        EndCall();
    }
}

void MergeTutorialStep_ChestDrop::StartFunc() {
    Track("ChestDrop_Start");
    StartRoutine(Teach());
}

Routine MergeTutorialStep_ChestDrop::Teach() {
    CallRun();
    OnStoryEventShow.Raise();
    eventHolder->OnChestDropEvent.Add(*this, &MergeTutorialStep_ChestDrop::EndCall);
    co_await UntilDone();
    eventHolder->OnChestDropEvent.RemoveAll(*this);
    Complete();
}

void MergeTutorialStep_ChestDrop::EndCall() {
    Track("ChestDrop_Finish");
    SetIsDone(true);
}

void MergeTutorialStep_ChestOpen::Init() {
    LogInit();
    TouchBlocker::Instance->ActiveBlocker_Force(kChestOpenBlockTime);
    if (playMatch3Holder->GetLevelNum() == kLessonLevel) {
        StartFunc();
    } else {
        EndCall();
    }
}

void MergeTutorialStep_ChestOpen::StartFunc() {
    Track("ChestOpen_Start");
    StartRoutine(Teach());
}

Routine MergeTutorialStep_ChestOpen::Teach() {
    // Subscribed before the pause, so a chest opened during it counts too, and the check of
    // isDone() below then skips the waiting.
    eventHolder->OnChestOpenEvent.Add(*this, &MergeTutorialStep_ChestOpen::EndCall);
    co_await Seconds(kSettleTime);
    const Ref<MergeGridCell> chestCell = FindChestCell();
    if (!chestCell) {
        // Only sets the flag, and the routine runs on. The check of isDone() below then keeps the
        // null cell from being dereferenced, and Complete still hands over to the next step.
        EndCall();
    }
    CallRun();
    OnStoryEventShow.Raise();
    if (!isDone()) {
        targetVisibleAreaProperty.target = chestCell->Object();
        ShowVisibleArea(targetVisibleAreaProperty);
        co_await UntilDone({chestCell->Object()});
    }
    eventHolder->OnChestOpenEvent.RemoveAll(*this);
    Complete();
}

void MergeTutorialStep_ChestOpen::EndCall() {
    Track("ChestOpen_Finish");
    SetIsDone(true);
}

void MergeTutorialStep_TeachMerge::Init() {
    LogInit();
    TouchBlocker::Instance->ActiveBlocker_Force(kMergeBlockTime);
    if (playMatch3Holder->GetLevelNum() == kLessonLevel) {
        StartFunc();
    } else {
        EndCall();
    }
}

void MergeTutorialStep_TeachMerge::StartFunc() {
    Track(partialNameGameAnalytics + "_Start");
    StartRoutine(Teach());
}

Routine MergeTutorialStep_TeachMerge::Teach() {
    // The list holds the goal at 0 and the start at 1, and at() throws if either is missing.
    const Ref<MergeGridCell> from = gridCellToDrag.at(1);
    const Ref<MergeGridCell> to = gridCellToDrag.at(0);
    const Ref<MergeTutorialMaster_HelperData> board = Object().FindInParents<MergeTutorialMaster_HelperData>();
    // Set before the pause, so that no other drag can change the board while it settles.
    board->dragItemLimitInfo = {.isLimit = true, .gridCell_pickUp = from, .gridCell_pickDown = to};
    eventHolder->OnMergeHappenEvent.Add(*this, &MergeTutorialStep_TeachMerge::EndCall);
    co_await Seconds(kSettleTime);

    CallRun();
    OnStoryEventShow.Raise();
    const Ref<TutorialHandDragManager> hand =
        _handDragManager->Create({from->Object(), false}, {to->Object(), false}, *_tutorialProvider);
    // Both ends are watched, since the player needs to see the whole way of the drag.
    co_await UntilDone({from->Object(), to->Object()});

    hand->Finish();
    // The default value has isLimit false and no cells. Left as it was, the limit would hold
    // beyond the lesson.
    board->dragItemLimitInfo = {};
    eventHolder->OnMergeHappenEvent.RemoveAll(*this);
    Complete();
}

void MergeTutorialStep_TeachMerge::EndCall() {
    Track(partialNameGameAnalytics + "_Finish");
    SetIsDone(true);
}

}  // namespace DrelkAssets::Tutorial
