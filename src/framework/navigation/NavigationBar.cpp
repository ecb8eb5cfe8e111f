#include "framework/navigation/NavigationBar.hpp"

#include "framework/navigation/NavigationBarButton.hpp"
#include "platform/core/Lists.hpp"

namespace DrelkAssets::NavigationBar {

void NavigationBar::HandleCreated() {
    for (NavigationBarButton* button : Object().FindAllInChildren<NavigationBarButton>()) {
        buttons_.emplace_back(button);
        button->SetBar(*this);
        button->SelectRequired.Add(*this, &NavigationBar::SelectRequiredEventHandler);
        button->UnselectRequired.Add(*this, &NavigationBar::UnselectRequiredEventHandler);
    }
}

void NavigationBar::HandleStarted() {
    SetSelectedButtonIndex(defaultButtonIndex);
    SelectedButtonIndexChanged.Raise(selectedIndex_, false);
}

NavigationBarButton* NavigationBar::SelectedButton() const {
    return selectedIndex_ >= 0 ? buttons_.at(selectedIndex_).Get() : nullptr;
}

void NavigationBar::SetSelectedButtonIndex(int index) {
    if (index == selectedIndex_) {
        return;
    }
    // Nothing is selected while the old button lets go, so its screen closing does not ask for another change.
    if (const int previous = std::exchange(selectedIndex_, kNoButton); previous >= 0) {
        buttons_.at(previous)->Unselect();
    }
    selectedIndex_ = index;
    if (index >= 0) {
        buttons_.at(index)->Select();
    }
    SelectedButtonIndexChanged.Raise(selectedIndex_, true);
}

void NavigationBar::SelectRequiredEventHandler(NavigationBarButton& button) {
    if (const int index = Lists::IndexOf(buttons_, &button); index >= 0) {
        SetSelectedButtonIndex(index);
    }
}

}  // namespace DrelkAssets::NavigationBar
