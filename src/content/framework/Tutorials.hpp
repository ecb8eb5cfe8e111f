#pragma once

#include "content/framework/TutorialHands.hpp"
#include "content/theme/Theme.hpp"
#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialOnTopManager.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "framework/tutorial/TutorialSteps.hpp"
#include "framework/values/ScriptableEvent.hpp"

class Scene;

// A scene has one overlay, which all of its tutorials share:
//
//     const TutorialOverlay overlay = AddTutorialOverlay(scene);
//     Tutorial& intro = AddTutorial(scene.Add("Tutorials"), "Intro", overlay);
//     intro.runAtStart = true;
//     auto& explain = AddTutorialStep<TutorialStep_General>(intro, "Tutorial/Coins");
//     Highlight(explain, {.target = coins, .isCanvas = true, .showCircle = true});
//     FinishOnTap(explain);
//     FinishOnPress(AddTutorialStep<TutorialStep_ClickButton>(intro, "Tutorial/Play"), playButton, overlay);

/// What a tutorial shows, from the back, all on the sorting layer "UI".
namespace TutorialOrder {

constexpr int kTint = CanvasOrder::kTutorial;
constexpr int kLifted = kTint + 10;
constexpr int kMessage = kTint + 20;
constexpr int kRipple = kTint + 30;
constexpr int kHand = kTint + 40;

}  // namespace TutorialOrder

struct TutorialOverlay {
    DrelkAssets::Tutorial::TutorialProvider& provider;
    DrelkAssets::Tutorial::TutorialOnTopManager& onTop;
    TutorialHandClickManager& hand;
    /// Messages stand near the top of the screen, unless a step has this for its `messageTarget`.
    SceneObject& lowMessagePlace;
};

/// A screen canvas of its own, in the main camera.
TutorialOverlay AddTutorialOverlay(Scene& scene);
TutorialOverlay AttachTutorialOverlay(SceneObject& root);

/// Raised by a tap on the tint of a step that blocks input, once its message has been read.
ScriptableEvent& TutorialTappedEvent();

/// Runs once and reports to analytics. It has yet to be told when to start.
DrelkAssets::Tutorial::Tutorial& AddTutorial(SceneObject& parent, std::string key, const TutorialOverlay& overlay);

/// Appends a step, on a child of its own, that tints the screen and shows the message if there is one.
template <class Step>
Step& AddTutorialStep(DrelkAssets::Tutorial::Tutorial& tutorial, LocalizedString message = {}) {
    auto& step = tutorial.Object().AddChild("Step").Add<Step>();
    step.backgroundTint = 1;
    step.showMessage = !message.IsEmpty();
    step.message = std::move(message);
    tutorial.tutorialSteps.emplace_back(step);
    return step;
}

/// Makes a step block input, and wait for a tap anywhere after its message.
void FinishOnTap(DrelkAssets::Tutorial::TutorialStep_General& step);
/// Makes a step block everything but one button, and point at it.
void FinishOnPress(DrelkAssets::Tutorial::TutorialStep_ClickButton& step, Button& button,
                   const TutorialOverlay& overlay);
/// Cuts a hole into a step's tint, 240 canvas units across at scale 1.
void Highlight(DrelkAssets::Tutorial::TutorialStep_Base& step,
               DrelkAssets::Tutorial::TutorialVisibleArea::Properties area);

/// Sends the progress of the run's tutorials to analytics.
void InstallTutorialAnalytics();
