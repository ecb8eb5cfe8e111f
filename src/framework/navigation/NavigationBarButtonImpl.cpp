#include "framework/navigation/NavigationBarButtonImpl.hpp"

#include "framework/navigation/NavigationBarButton.hpp"
#include "framework/toasts/ToastManager.hpp"

namespace DrelkAssets::NavigationBar {

void NavigationBarButtonImpl::HandleCreated() {
    navigationBarButton = Object().Find<NavigationBarButton>();
}

void NavigationBarButtonImpl_Toast::OnClick() {
    ToastManager::TryShowToast(message);
}

void NavigationBarButtonImpl_UIScreen::HandleCreated() {
    NavigationBarButtonImpl::HandleCreated();
    uiScreen->onShow.Add(*this, &NavigationBarButtonImpl_UIScreen::FollowScreen, true);
    uiScreen->onHide.Add(*this, &NavigationBarButtonImpl_UIScreen::FollowScreen, false);
}

void NavigationBarButtonImpl_UIScreen::Select() {
    if (!uiScreen->IsShown()) {
        uiScreen->Show();
    }
}

void NavigationBarButtonImpl_UIScreen::Unselect() {
    if (uiScreen->IsShown()) {
        uiScreen->Hide();
    }
}

void NavigationBarButtonImpl_UIScreen::FollowScreen(bool isShown) {
    if (isShown != navigationBarButton->IsSelected()) {
        isShown ? RequestSelect() : RequestUnselect();
    }
}

}  // namespace DrelkAssets::NavigationBar
