/*
 * Each display subscribes to the toggle on its object and redraws from the toggle's current value
 * when told of a change. The first drawing comes from HandleStarted, without animation. One kind
 * swaps a sprite, and the other moves the right edge of its fill over time.
 */
#include "framework/settings/SettingToggleUI.hpp"

#include "framework/routines/OverTime.hpp"
#include "framework/settings/SettingToggle.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace DrelkAssets::Settings {

void SettingToggleUI::HandleCreated() {
    settingToggle = Object().Get<SettingToggle>();
    settingToggle->StateChanged.Add(*this, &SettingToggleUI::UpdateUI);
}

void SettingToggleUI::HandleStarted() {
    UpdateUI(/*animate=*/false);
}

void SettingToggleUI_SpriteSwap::UpdateUI(bool /*animate*/) {
    image->sprite = settingToggle->IsOn() ? onIcon : offIcon;
}

void SettingToggleUI_Switch::UpdateUI(bool animate) {
    // The tap that flipped the value may also have closed the menu.
    if (Object().IsActiveInHierarchy()) {
        StartRoutine(Slide(animate));
    }
}

Routine SettingToggleUI_Switch::Slide(bool animate) {
    const bool isOn = settingToggle->IsOn();
    // Switching off hides the fill at once; its anchor still moves back to the middle, where the
    // next slide on begins.
    fill->SetEnabled(isOn);

    const Vector2 start = fill->Rect().AnchorMax();
    const Vector2 target = isOn ? Anchor::kTopRight : Anchor::kTop;
    // The lambda may capture locals by reference because this coroutine keeps them alive while it
    // waits.
    co_await OverTime(animate ? duration : 0, [&](float progress) {
        UiRect& rect = fill->Rect();
        // The last step uses the target itself, so the curve need not end at exactly 1.
        rect.SetAnchors(rect.AnchorMin(), progress < 1 ? Math::Lerp(start, target, curve.Evaluate(progress)) : target);
    });
}

}  // namespace DrelkAssets::Settings
