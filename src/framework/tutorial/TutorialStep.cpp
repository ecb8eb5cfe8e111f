/*
 * Drives the presentation that steps share. Initialize stores the provider and gathers the
 * properties holders, Run starts the Present routine, and Finish stops it and clears the message
 * and the areas. Initialize has to come before Run, because Present reaches the overlay through
 * the stored provider.
 */
#include "framework/tutorial/TutorialStep.hpp"

#include "framework/tutorial/TutorialProvider.hpp"

namespace DrelkAssets::Tutorial {

void TutorialStep::Initialize(TutorialProvider& provider) {
    provider_ = provider;
}

void TutorialStep_Base::Initialize(TutorialProvider& provider) {
    TutorialStep::Initialize(provider);
    const auto holders = Object().FindAll<TutorialVisibleAreaPropertiesHolder>();
    propertiesHolders.assign(holders.begin(), holders.end());
}

void TutorialStep_Base::Run() {
    StartRoutine(Present());
}

Routine TutorialStep_Base::WaitFor(float seconds) const {
    if (seconds > 0 && useUnscaledTime) {
        co_await RealSeconds(seconds);
    } else if (seconds > 0) {
        co_await Seconds(seconds);
    }
}

Routine TutorialStep_Base::Present() {
    onRun.Raise();
    // For the length of the delay the overlay shows nothing of the previous step, while input
    // already follows this step's setting.
    if (delay > 0) {
        Provider().SetBackground(blockInput, 0);
        Provider().HideMessage();
        Provider().HideAllVisibleAreas();
        Provider().DisallowBackgroundClicks();
        co_await WaitFor(delay);
    }
    Provider().SetBackground(blockInput, backgroundTint);
    if (showMessage) {
        Provider().ShowMessage(message, messageTarget.Get(), promptBackgroundClick);
    }
    std::vector<TutorialVisibleArea::Properties> areas;
    for (const auto& holder : propertiesHolders) {
        areas.push_back(holder->Properties());
    }
    if (!areas.empty()) {
        Provider().ShowVisibleAreas(areas);
    }
}

void TutorialStep_Base::Finish() {
    // Stopped first, so that a step finished during its delay does not present itself afterwards.
    // StepFinished is raised last, when the message and areas are hidden and the onFinish actions
    // have been called.
    StopAllRoutines();
    Provider().HideMessage();
    Provider().HideAllVisibleAreas();
    onFinish.Raise();
    TutorialStep::Finish();
}

}  // namespace DrelkAssets::Tutorial
