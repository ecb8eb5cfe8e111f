/*
 * Builds dialogs with their opening and closing. AddDialog stacks shade, arch, panel and ribbon
 * under a "Content" object and gives that a pop animator; AttachScreen can then tie it to a
 * UiScreen. When the hiding clip ends, FinishHiding reports to that screen or switches the content
 * off itself.
 */
#include "content/framework/Sounds.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/screens/UiScreen.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/ui/CanvasGroup.hpp"

using DrelkAssets::Audio::ScriptableAudio;
using DrelkAssets::UiScreenSystem::UiScreen;

namespace Widgets {

namespace {

constexpr Vector2 kArchSize{700, 300};
constexpr float kWidestRibbon = 760;
constexpr float kHideSeconds = 0.16f;

// The screen found above may own other content, as when a dialog is nested inside it. Then only
// this content is switched off and the screen is not told.
void FinishHiding(SceneObject& content) {
    auto* screen = content.FindInParents<UiScreen>();
    if (screen && screen->content == &content) {
        screen->OnHidden();
    } else {
        content.SetActive(false);
    }
}

}  // namespace

Dialog AddDialog(SceneObject& parent, std::string_view titleTerm, Vector2 size, DialogLook look) {
    SceneObject& content = AddGroup(parent, "Content");
    AddShade(content);

    // With its arch a dialog is top-heavy, so the panel stands a little below the middle.
    SceneObject& panel = AddGroup(content, "Dialog", Middle(0, look.hasArch ? -90 : -20, size.x, size.y));
    if (look.hasArch) {
        // A panel 640 wide scales the arch by 520 / 700, to about 520 by 223. From 820 on it has
        // its full size.
        const Vector2 arch = kArchSize * std::min(1.0f, (size.x - 120) / kArchSize.x);
        AddImage(panel, "ui/arch", Top(0, arch.y / 2 - 30, arch.x, arch.y));
    }
    AddPanel(panel, Fill());
    Text& title = AddRibbon(panel, titleTerm, Top(0, -26, std::min(size.x - 150, kWidestRibbon), 168), look.ribbon);
    // Null when the look asks for no close button, so callers must check it.
    Button* close = look.hasClose ? &AddCloseButton(panel) : nullptr;
    return {content, panel, title, close, AttachPopAnimator(content, panel)};
}

UiScreen& AttachScreen(SceneObject& root, SceneObject& content) {
    auto& screen = root.Add<UiScreen>();
    screen.content = content;
    // Takes the animator that is there now, so AddDialog or AttachPopAnimator has to come first.
    screen.animator = content.Find<Animator>();
    content.SetActive(false);
    return screen;
}

Animator& AttachPopAnimator(SceneObject& content, SceneObject& panel) {
    content.GetOrAdd<CanvasGroup>();
    auto& animator = content.Add<Animator>();
    animator.unscaledTime = true;
    animator.Add(Clip("Show")
                     .Alpha(Keys::Ramp(0, 1, 0.14f, Ease::Out))
                     .On(panel)
                     .ScaleBy(Keys::Ramp(0.7f, 1, 0.32f, Ease::OutBack))
                     .At(0, Sound("ui/open"), &ScriptableAudio::Play));
    // Fade and shrink last equally long, so both are done when AtEnd runs. The lambda refers to
    // the content, which is also the object that holds the animator.
    animator
        .Add(Clip("Hide")
                 .Alpha(Keys::Ramp(1, 0, kHideSeconds, Ease::In))
                 .On(panel)
                 .ScaleBy(Keys::Ramp(1, 0.8f, kHideSeconds, Ease::InBack))
                 .At(0, Sound("ui/close"), &ScriptableAudio::Play)
                 .AtEnd(content, [&content] { FinishHiding(content); }))
        .OnTrigger();
    return animator;
}

}  // namespace Widgets
