/*
 * Creates the leaderboard's button from its template and passes taps on to the action given by its
 * creator, redrawing the badge on creation and after each tap.
 */
#include "liveops/leaderboard/HUDButton_LeaderBoardWeekly.hpp"

#include "home/hud/BadgeMarker.hpp"
#include "liveops/leaderboard/LeaderBoardWeeklyScriptable.hpp"
#include "platform/scene/Templates.hpp"

HUDButton_LeaderBoardWeekly& HUDButton_LeaderBoardWeekly::Create(SceneObject& parent, Action onClickAction) const {
    auto& button = Instantiate(*this, &parent);
    button._onClickAction = std::move(onClickAction);
    return button;
}

void HUDButton_LeaderBoardWeekly::HandleCreated() {
    ListenTo(*thisButton);
    RefreshBadge();
}

void HUDButton_LeaderBoardWeekly::OnClickButton() {
    *_isClickedOnce = true;
    HUDButton::OnClickButton();
    RefreshBadge();
    _onClickAction();
}

void HUDButton_LeaderBoardWeekly::RefreshBadge() {
    // A tap clears the alert only while the week still runs by the device's clock.
    badgeMarker->ShowAlert(weeklySo->IsWeekFinished_Time() || !*_isClickedOnce);
}
