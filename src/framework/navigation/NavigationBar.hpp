#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::NavigationBar {

class NavigationBarButton;

/// A row of buttons of which at most one is selected.
class NavigationBar : public Component {
public:
    static constexpr int kNoButton = -1;

    /// Selected at the start, and whenever a button asks to be unselected.
    int defaultButtonIndex = kNoButton;
    /// With the selected index, and whether to animate the change.
    Event<int, bool> SelectedButtonIndexChanged;

    /// Those that were active below the bar when it was created.
    const std::vector<Ref<NavigationBarButton>>& Buttons() const { return buttons_; }
    int SelectedButtonIndex() const { return selectedIndex_; }
    /// Re-entrant: a button may change the selection again while it is being selected.
    void SetSelectedButtonIndex(int index);
    NavigationBarButton* SelectedButton() const;

    void HandleCreated() override;
    void HandleStarted() override;

private:
    void SelectRequiredEventHandler(NavigationBarButton& button);
    void UnselectRequiredEventHandler() { SetSelectedButtonIndex(defaultButtonIndex); }

    std::vector<Ref<NavigationBarButton>> buttons_;
    int selectedIndex_ = kNoButton;
};

}  // namespace DrelkAssets::NavigationBar
