/*
 * Tells the opening story line by line and then sends the player into the first level. Tell waits
 * for a tap or for the Play button, and TouchFunc moves touchCount on, which picks the line and
 * the visible area. Once the count reaches the number of lines, the saved flag ends the loop.
 */
#include "merge/tutorial/MergeTutorialStep_FirstStory.hpp"

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/text/LocalizedString.hpp"

#include <fmt/format.h>

namespace DrelkAssets::Tutorial {
namespace {

/// The lines after these wait for the Play button.
constexpr int kLinesPassedByTap = 2;

}  // namespace

// The saved flag alone does not count: until the first level is passed, a new session tells the
// story again. Asking also clears that flag, which Tell needs to be false for its loop to run.
bool MergeTutorialStep_FirstStory::IsDone() {
    const bool isPastFirstLevel = playMatch3Holder->GetLevelNum() > 1;
    Log::Info("tutorial IsDone {0} {1} {2} {3}", Object().Name(), saveKey(), isDone(), isPastFirstLevel);
    if (isPastFirstLevel || localDoneBool) {
        return true;
    }
    SetIsDone(false);
    return false;
}

void MergeTutorialStep_FirstStory::Init() {
    LogInit();
    StartFunc();
}

void MergeTutorialStep_FirstStory::StartFunc() {
    Track("FirstStory_Start");
    CallRun();
    ShowLine();
    StartRoutine(Tell());
}

Routine MergeTutorialStep_FirstStory::Tell() {
    backImageObject->SetActive(true);
    while (!isDone()) {
        // With three lines, counts 0 and 1 wait for a tap and count 2 for Play, which brings the
        // count to 3 and ends the story.
        if (touchCount < kLinesPassedByTap) {
            Log::Info("tutorial while 111 {0} {1}", Object().Name(), touchCount);
            co_await Until([this] { return (Input::PointerPressed() && IsOverlayShown()) || forceEndCallBool; });
            co_await EndOfFrame();
        } else {
            Log::Info("tutorial while 222 {0} {1}", Object().Name(), touchCount);
            bool isPlayPressed = false;
            // Declared after isPlayPressed, so it is destroyed first and the handler never
            // outlives the variable that it writes to.
            SubscriptionScope listening;
            eventHolder->OnPressPlayHUDEvent.Add(listening, [&] { isPlayPressed = true; });
            co_await Until([&] { return isPlayPressed || forceEndCallBool; });
        }
        TouchFunc();
        // Lets the frame of this press pass, or the next round could take the same press for
        // another tap.
        co_await EndOfFrame();
    }
    mergeMenuPlay->ForceTutorialPlayLevel();
    backImageObject->SetActive(false);
    Complete();
}

void MergeTutorialStep_FirstStory::TouchFunc() {
    ++touchCount;
    ShowLine();
    EndIfTold();
}

void MergeTutorialStep_FirstStory::ShowLine() {
    if (Lists::HasIndex(storyStrings, touchCount)) {
        const LocalizedString& line = storyStrings[touchCount];
        Log::Info("tutorial show story");
        Track(fmt::format("FirstStory_Line{0}", touchCount + 1));
        _tutorialProvider->ShowMessage(line, storyTransform.Get(), touchCount + 1 < Lists::Count(storyStrings));
        Log::Info("text {}", line.term);
        // An empty line shows no message, yet it still takes its own tap or press to pass.
        if (line.IsEmpty()) {
            _tutorialProvider->HideMessage();
        }
    }
    if (Lists::HasIndex(visibleProperties, touchCount)) {
        ShowVisibleArea(visibleProperties[touchCount]);
    }
}

void MergeTutorialStep_FirstStory::EndIfTold() {
    if (touchCount >= Lists::Count(storyStrings)) {
        Track("FirstStory_Finish");
        SetIsDone(true);
        // While the level is still 1, this keeps IsDone from clearing the flag just saved, after
        // which the master would choose the story again.
        localDoneBool = true;
    }
}

void MergeTutorialStep_FirstStory::ForceEndCall() {
    // Stays set, so Tell stops waiting for input and runs through the lines that are left,
    // tracking each, until the count ends it.
    forceEndCallBool = true;
    EndIfTold();
}

}  // namespace DrelkAssets::Tutorial
