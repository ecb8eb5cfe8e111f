/*
 * Chooses the tutorial step whose turn it is: the first child that is active and not done. The
 * choice is made at the start and again whenever a step raises OnDoneEvent.
 */
#include "merge/tutorial/MergeTutorialMaster.hpp"

#include "framework/tutorial/Tutorial.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"
#include "platform/core/Log.hpp"

void MergeTutorialMaster::HandleCreated() {
    // The first master stays the instance; a later one still gathers its own steps.
    if (!instance) {
        instance = this;
    }
    for (int index = 0; index < stepParent->ChildCount(); ++index) {
        if (auto* step = stepParent->Child(index).Find<DrelkAssets::Tutorial::MergeTutorialStep_Base>()) {
            tutorialSteps.emplace_back(step);
            step->OnDoneEvent.Add(*this, &MergeTutorialMaster::InitStep);
        } else {
            Log::Error("ERROR: index {0} child has NO tutorial script", index);
        }
    }
}

bool MergeTutorialMaster::HasCurrentTutorial() const {
    return currentTutorialStep && !currentTutorialStep->IsDone();
}

void MergeTutorialMaster::InitStep() {
    currentTutorialStep = nullptr;
    for (const auto& step : tutorialSteps) {
        // An inactive step is passed over without being marked done, so it can have its turn at a
        // later choice.
        if (!step->IsDone() && step->Object().IsActiveSelf()) {
            // Set first, for a step that is over at once chooses its successor from inside this call.
            currentTutorialStep = step;
            step->Init();
            break;
        }
    }
    OnStepChangedEvent.Raise();
}
