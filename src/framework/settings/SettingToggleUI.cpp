#include "framework/settings/SettingToggleUI.hpp"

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
    fill->SetEnabled(isOn);

    UiRect& rect = fill->Object().Rect();
    const Vector2 start = rect.AnchorMax();
    const Vector2 target = isOn ? Anchor::kTopRight : Anchor::kTop;
    const float startTime = Time::Now();
    while (animate && Time::Now() - startTime < duration) {
        const float share = std::clamp(curve.Evaluate((Time::Now() - startTime) / duration), 0.0f, 1.0f);
        rect.SetAnchors(rect.AnchorMin(), start + (target - start) * share);
        co_await NextFrame();
    }
    rect.SetAnchors(rect.AnchorMin(), target);
}

}  // namespace DrelkAssets::Settings
