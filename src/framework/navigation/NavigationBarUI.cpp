#include "framework/navigation/NavigationBarUI.hpp"

#include "framework/extensions/TransformExtensions.hpp"
#include "framework/navigation/NavigationBar.hpp"
#include "framework/navigation/NavigationBarButton.hpp"
#include "framework/routines/OverTime.hpp"
#include "platform/core/Lists.hpp"

namespace DrelkAssets::NavigationBar {

using namespace Extensions::RectTransformExtensions;

void NavigationBarUI::HandleCreated() {
    navigationBar = Object().Get<NavigationBar>();
    navigationBar->SelectedButtonIndexChanged.Add(*this, &NavigationBarUI::UpdateUI);
}

NavigationBarUI::Slide NavigationBarUI::SlideTo(SceneObject& object, Vector2 horizontalAnchor) {
    return {object, GetHorizontalAnchor(object.Rect()), horizontalAnchor};
}

void NavigationBarUI::Play(std::vector<Slide> slides, bool animate) {
    animation_.Stop();
    if (animate) {
        animation_ = StartRoutine(Animate(std::move(slides)));
        return;
    }
    for (const Slide& slide : slides) {
        SetHorizontalAnchor(slide.object->Rect(), slide.to);
    }
}

Routine NavigationBarUI::Animate(std::vector<Slide> slides) {
    co_await OverTime(animationDuration, [&](float progress) {
        const float share = animationCurve.Evaluate(progress);
        for (const Slide& slide : slides) {
            SetHorizontalAnchor(slide.object->Rect(), Math::LerpUnclamped(slide.from, slide.to, share));
        }
    });
}

std::vector<Vector2> NavigationBarUI_WidthChanger::GetButtonHorizontalAnchors(int buttonCount, int selectedButtonIndex,
                                                                              float selectedWidthMultiplier) {
    std::vector<Vector2> anchors;
    float left = 0;
    for (int i = 0; i < buttonCount; ++i) {
        float width = 1 / static_cast<float>(buttonCount);
        if (i == selectedButtonIndex) {
            width *= selectedWidthMultiplier;
        } else if (selectedButtonIndex >= 0) {
            width = (1 - width * selectedWidthMultiplier) / static_cast<float>(buttonCount - 1);
        }
        anchors.emplace_back(left, left + width);
        left += width;
    }
    return anchors;
}

void NavigationBarUI_WidthChanger::UpdateUI(int selectedButtonIndex, bool animate) {
    const auto& buttons = navigationBar->Buttons();
    const auto anchors =
        GetButtonHorizontalAnchors(Lists::Count(buttons), selectedButtonIndex, selectedWidthMultiplier);
    std::vector<Slide> slides;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        slides.push_back(SlideTo(buttons[i]->Object(), anchors[i]));
    }
    Play(std::move(slides), animate && !neverAnimate);
}

void NavigationBarUI_MovingIndicator::UpdateUI(int selectedButtonIndex, bool animate) {
    const auto anchors = NavigationBarUI_WidthChanger::GetButtonHorizontalAnchors(
        Lists::Count(navigationBar->Buttons()), selectedButtonIndex, selectedWidthMultiplier);
    if (Lists::HasIndex(anchors, selectedButtonIndex)) {
        Play({SlideTo(*indicator, anchors[selectedButtonIndex])}, animate);
    }
}

}  // namespace DrelkAssets::NavigationBar
