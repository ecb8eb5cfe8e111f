#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "liveops/common/LiveOpsParticipant.hpp"

class Button;
class LeaderBoardWeeklyScriptable;
class LiveOpsRankItem;
class ResourceHolderScriptable;
class Text;
class TextHolderScriptable;
class TimerDisplayer;

/// The leaderboard's menu, where a finished week's result is claimed.
class MergeMenu_LeaderBoardWeekly : public MergeMenu_Base {
public:
    Ref<Button> mainButton;
    Ref<Button> closeButton;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<LeaderBoardWeeklyScriptable> weeklySo;
    Ref<TextHolderScriptable> textHolder;
    Event<> OnOpenEvent;

    /// Called on the template.
    MergeMenu_LeaderBoardWeekly& Create(SceneObject& parent) const;

    void MenuOpen() { AddWaitingToOpen(); }
    void MenuClose() { RemoveWaiting(); }

private:
    void AwakeExtra() override;
    void OpenNowExtra() override { OnOpenEvent.Raise(); }
    void FinishAction();
};

/// Fills the leaderboard's menu when it first opens in a scene. Keep it outside the menu's content.
class MergeMenu_LeaderBoardWeekly_Graphic : public Component {
public:
    Ref<MergeMenu_LeaderBoardWeekly> menu;
    /// A template.
    Ref<LiveOpsRankItem> rankItem;
    Ref<SceneObject> rankingParent;
    /// For the player's own row, which shows wherever the list is scrolled.
    Ref<SceneObject> soloRankParent;
    Ref<LeaderBoardWeeklyScriptable> weeklySo;
    Ref<SceneObject> mainButtonObject;
    Ref<SceneObject> playButtonObject;
    Ref<TimerDisplayer> timerDisplayer;
    Ref<Text> weekText;

    void HandleCreated() override;
    void HandleDisabled() override;

private:
    void RefreshGraphic();
    void RefreshGraphic_Solo();
    void ShowRows(SceneObject& parent, const std::vector<LiveOpsParticipant>& participants);

    bool _isRefreshed = false;
};
