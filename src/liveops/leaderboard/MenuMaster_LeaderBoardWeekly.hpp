/*
 * Declares the home scene's controller for the weekly leaderboard, which ties the shared data
 * object to a button and a menu made from templates.
 */
#pragma once

#include "platform/scene/Component.hpp"

class HUDButton_LeaderBoardWeekly;
class LeaderBoardWeeklyScriptable;
class MergeEventHolderSciptable;
class MergeMenu_LeaderBoardWeekly;
class PlayerDataHolderScriptable;
class RemoteHolder_SmallData;
class TextHolderScriptable;

/// Runs the weekly leaderboard in the home scene: scores won levels, keeps the ranking fresh, and shows its button.
class MenuMaster_LeaderBoardWeekly : public Component {
public:
    Ref<LeaderBoardWeeklyScriptable> weeklySo;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<SceneObject> menuParent;
    Ref<SceneObject> hudParent;
    Ref<MergeMenu_LeaderBoardWeekly> menuTemplate;
    Ref<HUDButton_LeaderBoardWeekly> hudTemplate;
    Ref<RemoteHolder_SmallData> remoteHolderSmallData;
    Ref<TextHolderScriptable> textHolder;

    void HandleCreated() override;
    // Init waits for the start, when HandleCreated has already subscribed to the events that Init
    // may cause.
    void HandleStarted() override { Init(); }
    void HandleDisabled() override;

private:
    void Init();
    void CheckShowHud();
    HUDButton_LeaderBoardWeekly& TryGetHud();
    MergeMenu_LeaderBoardWeekly& TryGetMenu();
    void OnClickHud();
    void OnPlayerResult();
    // A reset empties the ranking, which can take away the reason to show the button.
    void OnResetWeek() { CheckShowHud(); }

    // Both stay null until TryGetMenu or TryGetHud first creates them.
    Ref<MergeMenu_LeaderBoardWeekly> _menuInstance;
    Ref<HUDButton_LeaderBoardWeekly> _hudInstance;
};
