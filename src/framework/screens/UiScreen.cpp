/*
 * Switches the content object on and off, on direct calls or through the optional event assets,
 * and raises an event once the change is made.
 */
#include "framework/screens/UiScreen.hpp"

#include "framework/values/ScriptableEvent.hpp"
#include "platform/animation/Animator.hpp"

namespace DrelkAssets::UiScreenSystem {

void UiScreen::HandleCreated() {
    if (showEvent) {
        ScriptableEvent::Subscribe(showEvent, *this, &UiScreen::Show);
    }
    if (hideEvent) {
        ScriptableEvent::Subscribe(hideEvent, *this, &UiScreen::Hide);
    }
}

void UiScreen::Show() {
    // A screen that is already shown does not raise onShow again.
    if (!IsShown()) {
        content->SetActive(true);
        onShow.Raise();
    }
}

void UiScreen::Hide() {
    // The content stays active while the clip plays, so IsShown remains true until OnHidden.
    if (animator) {
        animator->SetTrigger("Hide");
    } else {
        OnHidden();
    }
}

void UiScreen::OnHidden() {
    content->SetActive(false);
    onHide.Raise();
}

}  // namespace DrelkAssets::UiScreenSystem
