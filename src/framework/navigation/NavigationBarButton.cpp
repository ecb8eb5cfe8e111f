#include "framework/navigation/NavigationBarButton.hpp"

#include "framework/extensions/TransformExtensions.hpp"
#include "framework/navigation/NavigationBar.hpp"
#include "framework/navigation/NavigationBarButtonImpl.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/ui/Button.hpp"

namespace DrelkAssets::NavigationBar {

void NavigationBarButton::HandleCreated() {
    Object().Get<Button>().onClick.Add(*this, &NavigationBarButton::ClickEventHandler);
    impl = Object().Find<NavigationBarButtonImpl>();
    if (!impl) {
        impl = Object().Add<NavigationBarButtonImpl_Default>();
    }
    impl->SelectRequired.Add(*this, [this] { SelectRequired.Raise(*this); });
    impl->UnselectRequired.Add(*this, [this] { UnselectRequired.Raise(*this); });
}

void NavigationBarButton::SetBar(DrelkAssets::NavigationBar::NavigationBar& navigationBar) {
    if (!bar_) {
        bar_ = navigationBar;
    }
}

bool NavigationBarButton::IsSelected() const {
    return bar_ && bar_->SelectedButton() == this;
}

Vector2 NavigationBarButton::HorizontalAnchor() const {
    return Extensions::RectTransformExtensions::GetHorizontalAnchor(Object().Rect());
}

void NavigationBarButton::SetHorizontalAnchor(Vector2 anchor) {
    Extensions::RectTransformExtensions::SetHorizontalAnchor(Object().Rect(), anchor);
}

void NavigationBarButton::Select() {
    impl->Select();
    Selected.Raise(*this);
}

void NavigationBarButton::Unselect() {
    impl->Unselect();
    Unselected.Raise(*this);
}

void NavigationBarButton::ClickEventHandler() {
    impl->OnClick();
    Clicked.Raise(*this);
}

void NavigationBarButtonAppearanceManager::HandleCreated() {
    auto& button = Object().Get<NavigationBarButton>();
    button.Selected.Add(*this, &NavigationBarButtonAppearanceManager::ShowSelected, true);
    button.Unselected.Add(*this, &NavigationBarButtonAppearanceManager::ShowSelected, false);
}

void NavigationBarButtonAppearanceManager::ShowSelected(bool isSelected) {
    animator->SetBool(animatorBoolParameter, isSelected);
}

}  // namespace DrelkAssets::NavigationBar
