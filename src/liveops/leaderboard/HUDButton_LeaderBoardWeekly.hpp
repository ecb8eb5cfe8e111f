#pragma once

#include "home/hud/HUDButton.hpp"
#include "platform/core/RunState.hpp"

class BadgeMarker;
class LeaderBoardWeeklyScriptable;

/// The leaderboard's button. It asks for attention until it is first tapped in a run, and whenever the week is over.
class HUDButton_LeaderBoardWeekly : public HUDButton {
public:
    Ref<Button> thisButton;
    Ref<BadgeMarker> badgeMarker;
    Ref<LeaderBoardWeeklyScriptable> weeklySo;

    /// Called on the template.
    HUDButton_LeaderBoardWeekly& Create(SceneObject& parent, Action onClickAction) const;

    void OnClickButton() override;
    void HandleCreated() override;

private:
    void RefreshBadge();

    static inline RunState<bool> _isClickedOnce;
    Action _onClickAction;
};
