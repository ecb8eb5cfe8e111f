/*
 * Runs one tutorial step as a coroutine: it blocks touches for a fixed time, shows the highlighted
 * area, waits for a press of the Play button and then starts the level. Init leads to StartFunc,
 * which tracks the show and starts the coroutine. A forced end does not cancel the coroutine but
 * sets a flag that its wait polls.
 */
#include "merge/tutorial/MergeTutorialStep_ForcePlayHUD.hpp"

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "home/views/TouchBlocker.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"

#include <fmt/format.h>

namespace DrelkAssets::Tutorial {
namespace {

/// Long enough to watch the stars of the last lesson open their locks.
constexpr float kWatchTime = 4.3f;

}  // namespace

bool MergeTutorialStep_ForcePlayHUD::IsDone() {
    // With the default of 2, the stored flag decides at level 2, while level 3 marks the step done
    // even if it was never shown.
    if (playMatch3Holder->GetLevelNum() > levelAvailable) {
        SetIsDone(true);
    }
    return isDone();
}

void MergeTutorialStep_ForcePlayHUD::Init() {
    LogInit();
    StartFunc();
}

void MergeTutorialStep_ForcePlayHUD::StartFunc() {
    Track(fmt::format("PressPlay{0}_Show", playMatch3Holder->GetLevelNum()));
    StartRoutine(Teach());
}

Routine MergeTutorialStep_ForcePlayHUD::Teach() {
    TouchBlocker::Instance->ActiveBlocker_Force(kWatchTime);
    co_await Seconds(kWatchTime);
    TouchBlocker::Instance->DeactivateBlocker();
    CallRun();
    OnStoryEventShow.Raise();
    ShowVisibleArea(visibleProperties.at(0));

    // Lives in the coroutine's frame, so the handler's reference to it stays valid across the
    // waits.
    bool isPlayPressed = false;
    SubscriptionScope listening;
    eventHolder->OnPressPlayHUDEvent.Add(listening, [&] { isPlayPressed = true; });
    co_await Until([&] { return isPlayPressed || forceEndCallBool; });
    co_await EndOfFrame();

    HandleVisibleAreaDeactivate();
    mergeMenuPlay->ForceTutorialPlayLevel();
    CallFinish();
    EndCall();
    OnDoneEvent.Raise();
}

void MergeTutorialStep_ForcePlayHUD::HandleVisibleAreaDeactivate() {
    _tutorialProvider->HideAllVisibleAreas();
}

void MergeTutorialStep_ForcePlayHUD::EndCall() {
    Track(fmt::format("PressPlay{0}_Finish", playMatch3Holder->GetLevelNum()));
    SetIsDone(true);
}

void MergeTutorialStep_ForcePlayHUD::ForceEndCall() {
    forceEndCallBool = true;
    EndCall();
}

}  // namespace DrelkAssets::Tutorial
