/*
 * Shows a hint after the player has been idle for a while, and takes it away at the next touch. A
 * routine handle tells whether the wait has been started, and a block flag keeps the frame check
 * from starting it. Touches on the board and open menus set the block, and their end lifts it and
 * starts the wait afresh. Tutorials, early levels and queued menus prevent the wait from starting
 * at all.
 */
#include "merge/hints/MergeIdleHelperManager.hpp"

#include "home/queue/MergeMenuManager.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/hints/ViewScreenGridCellsHandler.hpp"
#include "merge/touch/MergeGridTouch.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"

#include <utility>

namespace {

constexpr float kIdleTime = 4.5f;
constexpr int kFirstLevelWithHints = 2;

}  // namespace

void MergeIdleHelperManager::HandleCreated() {
    gridTouch->OnTouchStartEvent.Add(*this, &MergeIdleHelperManager::DeactivateHelperAndBlocker);
    gridTouch->OnTouchEndEvent.Add(*this, &MergeIdleHelperManager::ActiveHelperAndBlocker);
    MergeTutorialMaster::instance->OnStepChangedEvent.Add(*this, &MergeIdleHelperManager::ActiveHelper);
    ActiveHelperAndBlocker();
}

void MergeIdleHelperManager::HandleEnabled() {
    eventHolder->CallMenuOpenForIdleHelperEvent.Add(*this, &MergeIdleHelperManager::DeactivateHelperAndBlocker);
    eventHolder->CallMenuCloseForIdleHelperEvent.Add(*this, &MergeIdleHelperManager::ActiveHelperAndBlocker);
}

void MergeIdleHelperManager::HandleDisabled() {
    // Menu events are heard only while this is enabled; the touch and tutorial events from
    // HandleCreated are not removed here.
    eventHolder->CallMenuOpenForIdleHelperEvent.RemoveAll(*this);
    eventHolder->CallMenuCloseForIdleHelperEvent.RemoveAll(*this);
}

void MergeIdleHelperManager::HandleFrame() {
    if (_isBlockActive) {
        return;
    }
    // This catches the touches that miss the board. The mouse counts as a finger.
    const bool isTouched = Input::TouchCount() > 0;
    if (isTouched && activeRoutine.IsSet()) {
        DeactiveHelper();
    } else if (!isTouched && !activeRoutine.IsSet()) {
        // If a tutorial, an early level or a queued menu stops the wait from starting, the handle
        // stays empty and this tries again each frame. Hints thus resume without a further event
        // once the obstacle is gone.
        ActiveHelper();
    }
}

void MergeIdleHelperManager::ActiveHelper() {
    // Each call starts over: it drops a running wait and hides what is shown, so the full 4.5
    // seconds must pass again.
    DeactiveHelper();
    const bool hasTutorial = MergeTutorialMaster::instance->HasCurrentTutorial();
    if (hasTutorial || playMatch3Holder->GetLevelNum() < kFirstLevelWithHints) {
        Log::Warning(">>> Warning: {0} PlayerHand prevent activation hasTutorial.{1}", Object().Name(), hasTutorial);
        return;
    }
    // The block alone does not cover this: the touch that asks for a menu lifts it again as it ends.
    if (!MergeMenuManager::instance || !MergeMenuManager::instance->HasMenuInQueue()) {
        activeRoutine = RunAfter(kIdleTime, [this] { ShowHint(); });
    }
}

void MergeIdleHelperManager::DeactiveHelper() {
    // Leaves the handle empty, which HandleFrame reads as no wait in progress.
    std::exchange(activeRoutine, {}).Stop();
    for (const auto& part : helperParts) {
        part->Hide();
    }
}

void MergeIdleHelperManager::ActiveHelperAndBlocker() {
    DeactivateBlock();
    ActiveHelper();
}

void MergeIdleHelperManager::DeactivateHelperAndBlocker() {
    // Without the block, HandleFrame would start a new wait on the next frame without a touch,
    // even under an open menu.
    ActiveBlock();
    DeactiveHelper();
}

void MergeIdleHelperManager::ShowHint() {
    viewScreenGridCellsHandler->FindVisibleGridCells();
    for (const auto& part : helperParts) {
        // The order of helperParts is their priority: the first that manages to show ends the
        // search, and if none can, no hint appears.
        if (part->TryShow()) {
            return;
        }
    }
}
