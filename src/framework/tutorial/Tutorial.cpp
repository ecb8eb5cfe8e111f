/*
 * Drives a list of steps by an index that is kept in the save for resumable tutorials and in
 * memory for others. A run prepares all steps, skips those already done, then starts one step at a
 * time; the finish event of a step leads to the next. Past the last step the run ends, and a
 * tutorial that may repeat is armed again.
 */
#include "framework/tutorial/Tutorial.hpp"

#include "framework/tutorial/TutorialProvider.hpp"
#include "framework/tutorial/TutorialStep.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "platform/core/Lists.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <fmt/core.h>

namespace DrelkAssets::Tutorial {

bool Tutorial::GetHasRun(const std::string& key) {
    return SaveStore().GetBool(GetHasRunKey(key));
}

void Tutorial::SetHasRun(bool hasRun) {
    SaveStore().SetBool(GetHasRunKey(key), hasRun);
}

int Tutorial::CurrentIndex() const {
    return resume ? SaveStore().GetInt(IndexKey()) : _currentIndex;
}

void Tutorial::SetCurrentIndex(int index) {
    _currentIndex = index;
    if (resume) {
        SaveStore().SetInt(IndexKey(), index);
    }
}

TutorialStep* Tutorial::StepAt(int index) const {
    return Lists::HasIndex(tutorialSteps, index) ? tutorialSteps[index].Get() : nullptr;
}

void Tutorial::HandleCreated() {
    // One back, so that the step that was running when the game stopped comes next.
    if (CurrentIndex() >= 0) {
        // If the game stopped in step 3, the index becomes 2: RunTutorial skips steps 0 to 2 and
        // RunNextStep moves on to 3. An index of -1 is left alone, so it cannot sink further.
        SetCurrentIndex(CurrentIndex() - 1);
    }
}

void Tutorial::Init() {
    // Being enabled again in the middle of a run must neither rewind it nor arm a second one.
    if (IsSpent() || isRunning_) {
        return;
    }
    if (!resume) {
        SetCurrentIndex(-1);
    }
    if (!runAtStart && startEvent) {
        // Init may run many times, so the old subscription goes first to leave just one.
        ScriptableEvent::Unsubscribe(startEvent, *this, &Tutorial::RunTutorial);
        ScriptableEvent::Subscribe(startEvent, *this, &Tutorial::RunTutorial);
    }
}

void Tutorial::HandleStarted() {
    if (runAtStart && !IsSpent()) {
        RunTutorial();
    }
}

void Tutorial::TryRunTutorial() {
    if (!isRunning_ && !IsSpent()) {
        RunTutorial();
    }
}

void Tutorial::RunTutorial() {
    isRunning_ = true;
    if (CurrentIndex() <= 0) {
        Report("Start");
    }
    if (startEvent) {
        // Raising the event again in the middle of a run must not start a second one.
        ScriptableEvent::Unsubscribe(startEvent, *this, &Tutorial::RunTutorial);
    }
    for (const Ref<TutorialStep>& step : tutorialSteps) {
        step->Initialize(*tutorialProvider);
    }
    for (int index = 0; resume && index <= CurrentIndex() && index < Lists::Count(tutorialSteps); ++index) {
        tutorialSteps[index]->Skip();
    }
    onStarted.Raise();
    RunNextStep();
}

void Tutorial::RunNextStep() {
    // The index moves and the handler is attached before the step runs, so that a step finishing
    // inside Run is still counted and followed by the right one.
    SetCurrentIndex(CurrentIndex() + 1);
    if (TutorialStep* step = StepAt(CurrentIndex())) {
        step->StepFinished.Add(*this, &Tutorial::StepFinishedEventHandler);
        step->Run();
    } else {
        EndRun();
    }
}

void Tutorial::StepFinishedEventHandler() {
    // Reports count from 1: with the key "Intro", finishing the step at index 2 sends
    // "Tutorial:Intro_3".
    Report(std::to_string(CurrentIndex() + 1));
    if (TutorialStep* step = StepAt(CurrentIndex())) {
        step->StepFinished.Remove(*this, &Tutorial::StepFinishedEventHandler);
    }
    RunNextStep();
}

void Tutorial::EndRun() {
    // Saved before onFinished, so that its listeners already see the tutorial as run. The running
    // flag is still set at that point, so TryRunTutorial does nothing if called from there.
    if (runOnce) {
        SetHasRun(true);
    }
    onFinished.Raise();
    Report("Finish");
    tutorialProvider->SetAlwaysAllowInput(true);
    tutorialProvider->SetBackgroundColor(0);
    tutorialProvider->HideMessage();
    tutorialProvider->HideAllVisibleAreas();
    // Has to be cleared before Init, which returns early during a run.
    isRunning_ = false;
    if (!runOnce) {
        // A resumable run that may come again starts from its first step, not past its last.
        if (resume) {
            SetCurrentIndex(-1);
        }
        Init();
    }
}

void Tutorial::Report(std::string_view suffix) const {
    if (sendAnalyticsEvent) {
        DesignEvent_Static.Raise(fmt::format("Tutorial:{}_{}", key, suffix));
    }
}

void TutorialRunner::RunTutorials() {
    for (ITutorial* tutorial : Object().FindAllInChildren<ITutorial>()) {
        tutorial->RunTutorial();
    }
}

}  // namespace DrelkAssets::Tutorial
