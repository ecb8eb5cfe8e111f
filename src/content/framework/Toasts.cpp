/*
 * Builds the template of a toast and the manager that shows it. The manager lives on its own
 * overlay canvas and holds the template, whose clip carries a toast through its whole life, from
 * popping up to fading away.
 */
#include "content/framework/Toasts.hpp"

#include "content/theme/Widgets.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "framework/toasts/ToastPref.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/CanvasGroup.hpp"

using namespace Widgets;

namespace {

/// It drifts upwards all the while, which makes room for the next one.
Clip ToastLife() {
    // The clip is as long as the toast is shown, so the fade ends just as its time is up.
    constexpr float kEnd = ToastPref::kShowSeconds;
    constexpr float kFade = 0.25f;
    constexpr float kRise = 150;
    // It is opaque after 0.125 seconds and starts to fade 0.25 seconds before the end.
    return Clip("Toast")
        .Scale(Keys::Ramp(0.7f, 1, kFade, Ease::OutBack))
        .MoveByY(Keys::Ramp(0, kRise, kEnd, Ease::OutStrong))
        .Alpha({{0, 0}, {kFade / 2, 1}, {kEnd - kFade, 1}, {kEnd, 0}});
}

void BuildToast(SceneObject& root) {
    // High enough to leave the middle to the rewards that a toast often comes with.
    Middle(0, 560, 940, 170).ApplyTo(root);
    // Touches pass through a toast to whatever is beneath it. The group also lets the clip fade
    // panel and words together.
    root.Add<CanvasGroup>().blocksRaycasts = false;
    AttachImage(root, "ui/panel-blue");
    Animate(root, ToastLife()).unscaledTime = true;

    Text& message = AddLabel(root, LocalizedText::kNoTerm, Fill(50, 34, 50, 24), TextStyles::kLight);
    auto& toast = root.Add<ToastPref>();
    toast.contentText = message;
    toast.localize = TermOf(message);
    toast.localizationParamsManager = ParametersOf(message);
}

}  // namespace

ToastPref& ToastTemplate() {
    return DefineTemplate<ToastPref>("Toast", BuildToast);
}

void CreateToastManager() {
    SceneObject::Build("Toasts", nullptr, [](SceneObject& root) {
        AttachScreenCanvas(root, CanvasOrder::kToast, CanvasMode::Overlay);
        root.Add<ToastManager>()._ToastPref = ToastTemplate();
    });
}
