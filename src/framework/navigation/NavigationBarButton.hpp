#pragma once

#include "platform/scene/Component.hpp"

class Animator;

namespace DrelkAssets::NavigationBar {

class NavigationBar;
class NavigationBarButtonImpl;

/// One tab of a bar. Its object carries a `Button` and, unless it behaves as default, a `NavigationBarButtonImpl`.
class NavigationBarButton : public Component {
public:
    Event<NavigationBarButton&> Clicked;
    Event<NavigationBarButton&> Selected;
    Event<NavigationBarButton&> Unselected;
    Event<NavigationBarButton&> SelectRequired;
    Event<NavigationBarButton&> UnselectRequired;

    DrelkAssets::NavigationBar::NavigationBar* NavigationBar() const { return bar_.Get(); }
    /// The first bar to claim it keeps it.
    void SetBar(DrelkAssets::NavigationBar::NavigationBar& navigationBar);
    bool IsSelected() const;

    /// Its two ends, in fractions of the bar's width.
    Vector2 HorizontalAnchor() const;
    void SetHorizontalAnchor(Vector2 anchor);

    // Called by the bar.
    void Select();
    void Unselect();

    void HandleCreated() override;

private:
    void ClickEventHandler();

    Ref<NavigationBarButtonImpl> impl;
    Ref<DrelkAssets::NavigationBar::NavigationBar> bar_;
};

/// Keeps a flag of an animator on while the tab on its object is selected.
class NavigationBarButtonAppearanceManager : public Component {
public:
    Ref<Animator> animator;
    std::string animatorBoolParameter;

    void HandleCreated() override;

private:
    void ShowSelected(bool isSelected);
};

}  // namespace DrelkAssets::NavigationBar
