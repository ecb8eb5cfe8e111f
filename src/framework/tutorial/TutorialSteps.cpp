/*
 * Gives steps their ways to end: enough presses of a button, the passing of time, or the raising
 * of an event asset. The button and event steps run the shared presentation beside their own
 * waiting, while the delay step only sets the background. Listeners are taken off before the base
 * class announces the end, so that a later press or event does not finish the step again.
 */
#include "framework/tutorial/TutorialSteps.hpp"

#include "framework/tutorial/TutorialHandClickManager.hpp"
#include "framework/tutorial/TutorialOnTopManager.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "platform/ui/Button.hpp"

namespace DrelkAssets::Tutorial {

// --- TutorialStep_ClickButton ---

void TutorialStep_ClickButton::Run() {
    TutorialStep_Base::Run();
    StartRoutine(PointAtButton());
}

Routine TutorialStep_ClickButton::PointAtButton() {
    // Present waits for the same delay in its own routine, so the button is lifted at about the
    // time the message appears.
    co_await WaitFor(delay);
    TutorialHandTarget target(button->Object(), true);
    target.OverrideCanvasRectTransform = overrideCanvasRectTransform;
    tutorialHandClickManager->SetTarget(target);
    // The hand has its target but stays hidden until handDelay has passed as well. With a delay of
    // 1 and a handDelay of 2 it appears a frame or so after 3 seconds.
    tutorialHandClickManager->SetIsShown(false);
    co_await NextFrame();

    onTopManager->SetOnTop(button->Object(), true);
    // Counting starts here, so presses made during the delay do not count.
    currentCount = 0;
    button->onClick.Add(*this, &TutorialStep_ClickButton::ButtonClickEventHandler);
    co_await WaitFor(handDelay);
    tutorialHandClickManager->SetIsShown(true);
}

void TutorialStep_ClickButton::ButtonClickEventHandler() {
    // With a requiredCount of 3 the third press finishes the step; with 0 or less the first one
    // does, as with 1.
    if (++currentCount >= requiredCount) {
        Finish();
    }
}

void TutorialStep_ClickButton::Finish() {
    // An earlier listener of the same click may have destroyed the button.
    if (button) {
        onTopManager->UnsetOnTop(button->Object());
        button->onClick.Remove(*this, &TutorialStep_ClickButton::ButtonClickEventHandler);
    }
    tutorialHandClickManager->SetIsShown(false);
    TutorialStep_Base::Finish();
}

// --- TutorialStep_Delay ---

void TutorialStep_Delay::Run() {
    // This step has no tint of its own, so one left by an earlier step fades out while it waits.
    Provider().SetBackground(blockInput, 0);
    RunAfter(delay, [this] { Finish(); });
}

// --- TutorialStep_General ---

void TutorialStep_General::Run() {
    // Subscribed before the presentation, so that an onRun action which raises the finish event is
    // heard.
    ScriptableEvent::Subscribe(finishEvent, *this, &TutorialStep_General::Finish);
    TutorialStep_Base::Run();
}

void TutorialStep_General::Finish() {
    ScriptableEvent::Unsubscribe(finishEvent, *this, &TutorialStep_General::Finish);
    TutorialStep_Base::Finish();
}

void TutorialStep_General::Skip() {
    // A skip with runAndFinish raises both lists in the order of a real run, custom raises only
    // onSkip, and none raises nothing. StepFinished is not raised here in any case.
    if (skipType == SkipTypeEnum::run || skipType == SkipTypeEnum::runAndFinish) {
        onRun.Raise();
    }
    if (skipType == SkipTypeEnum::finish || skipType == SkipTypeEnum::runAndFinish) {
        onFinish.Raise();
    }
    if (isCustomSkip()) {
        onSkip.Raise();
    }
}

void TutorialStep_General::HandleDestroyed() {
    // Covers a step that is destroyed before it finishes, so that the event does not call into it
    // later.
    ScriptableEvent::Unsubscribe(finishEvent, *this, &TutorialStep_General::Finish);
}

// --- TutorialStep_WaitForEvent ---

void TutorialStep_WaitForEvent::Run() {
    TutorialStep_Base::Run();
    ScriptableEvent::Subscribe(scriptableEvent, *this, &TutorialStep_WaitForEvent::ScriptableEventHandler);
}

void TutorialStep_WaitForEvent::ScriptableEventHandler() {
    // Unsubscribed before finishing, so that a finish action which raises the same event does not
    // lead back here.
    ScriptableEvent::Unsubscribe(scriptableEvent, *this, &TutorialStep_WaitForEvent::ScriptableEventHandler);
    Finish();
}

}  // namespace DrelkAssets::Tutorial
