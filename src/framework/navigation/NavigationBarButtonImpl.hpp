#pragma once

#include "framework/screens/UiScreen.hpp"

namespace DrelkAssets::NavigationBar {

class NavigationBarButton;

/// What the tab on its object does when it is clicked, selected and unselected.
class NavigationBarButtonImpl : public Component {
public:
    Event<> SelectRequired;
    Event<> UnselectRequired;

    virtual void OnClick() = 0;
    virtual void Select() = 0;
    virtual void Unselect() = 0;

    void RequestSelect() { SelectRequired.Raise(); }
    void RequestUnselect() { UnselectRequired.Raise(); }

    void HandleCreated() override;

protected:
    Ref<NavigationBarButton> navigationBarButton;
};

/// A tab that a click selects, and no more.
class NavigationBarButtonImpl_Default : public NavigationBarButtonImpl {
public:
    void OnClick() override { RequestSelect(); }
    void Select() override {}
    void Unselect() override {}
};

/// A tab that only shows a toast, and never stays selected.
class NavigationBarButtonImpl_Toast : public NavigationBarButtonImpl {
public:
    std::string message;

    void OnClick() override;
    void Select() override { RequestUnselect(); }
    void Unselect() override {}
};

/// A tab that is selected exactly while its screen shows, whichever of the two changes first.
class NavigationBarButtonImpl_UIScreen : public NavigationBarButtonImpl {
public:
    Ref<UiScreenSystem::UiScreen> uiScreen;

    void OnClick() override { RequestSelect(); }
    void Select() override;
    void Unselect() override;

    void HandleCreated() override;

private:
    void FollowScreen(bool isShown);
};

}  // namespace DrelkAssets::NavigationBar
