#pragma once

#include "home/hud/TextValueDisplayer.hpp"

class ClipPlayer;
class LiveOpsMenu_VictoryRoad_ShowLose;
class LiveOpsProfileView_VictoryRoad;
class LiveOpsScriptable_VictoryRoad;
class TimerDisplayer;

/// The picture of one stage, which goes away once the crowd has left it.
class LiveOpsMenu_VictoryRoadGraphic_Stage : public Component {
public:
    Ref<ClipPlayer> _animation;
    std::string clip;

    void Activation(bool active) { Object().SetActive(active); }
    void HideAnimation();
};

/// How many are still on the road, out of all that set out.
class LiveOpsMenu_VictoryRoadGraphic_ParticipantText : public TextValueDisplayer {
public:
    Ref<LiveOpsScriptable_VictoryRoad> liveOpsSoVictoryRoad;

private:
    std::string StringToShow(int value) const override;
};

/// Draws the road as it was last shown, and then plays out what the last level has changed.
class LiveOpsMenu_VictoryRoadGraphic : public Component {
public:
    Ref<TimerDisplayer> timerDisplayer;
    Ref<LiveOpsScriptable_VictoryRoad> liveOpsSo;
    Ref<Text> stageText;
    Ref<LiveOpsMenu_VictoryRoad_ShowLose> showLose;
    /// A template.
    Ref<LiveOpsProfileView_VictoryRoad> liveOpsProfileViewBase;
    Ref<LiveOpsMenu_VictoryRoadGraphic_ParticipantText> participantTextDisplayer;
    Ref<SceneObject> profileParent;
    /// Where each figure stands within the crowd; the first is the player.
    std::vector<Vector3> localPositionCompareToStageList;
    // By stage number, from 0: where the crowd stands, what it stands on, and where those land who fall short of it.
    std::vector<Ref<SceneObject>> stageWinPlaces;
    std::vector<Ref<LiveOpsMenu_VictoryRoadGraphic_Stage>> stageGraphics;
    std::vector<Ref<SceneObject>> stageLosePlaces;
    Ref<SceneObject> closeButtonObject;
    Ref<SceneObject> playButtonObject;

    void RefreshGraphic();
    SceneObject& GetStagePlacement(int stageIndex, bool isLoser) const;

private:
    /// In the space of `profileParent`.
    Vector3 CrowdCenter(int stageIndex, bool isLoser) const;
    void StageActivation();
    void ShowProfilesOnStages();
    void SortChildrenByY();
    void ShowResult();
    void ShowResult_ProfileJump();
    void StageHideAnimation();
    void RefreshGraphic_Buttons();

    std::vector<Ref<LiveOpsProfileView_VictoryRoad>> _liveOpsProfileViewList;
};
