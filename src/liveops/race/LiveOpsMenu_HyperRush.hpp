#pragma once

#include "liveops/common/LiveOpsMenuBase.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"
#include "liveops/ranks/LiveOpsRankManager.hpp"

class HUDButton_Play;
class LiveOpsMenu_HyperRushGraphic;
class ResourceHolderScriptable;
class TimerDisplayer;

/// The race's standings. Once the time is up, the only way out is to take the result.
class LiveOpsMenu_HyperRush final : public LiveOpsMenuBase<LiveOpsScriptable_HyperRush> {
public:
    Ref<HUDButton_Play> playButton;
    Ref<LiveOpsMenu_HyperRushGraphic> liveOpsGraphic;
    Ref<TimerDisplayer> timerDisplayer;
    Ref<Button> finishedButton;
    Ref<ResourceHolderScriptable> resourceHolder;

private:
    void AwakeExtra() override;
    void OnOpenRefreshMenu() override;
    void SetTimer();
    void OnClickPlayButton() { MenuClose(); }
    void OnFinishedButtonClicked();
};

/// The rows and buttons of the race's menu.
class LiveOpsMenu_HyperRushGraphic final : public LiveOpsRankManager {
public:
    Ref<LiveOpsMenu_HyperRush> menu;
    Ref<SceneObject> playButtonObject;
    Ref<SceneObject> finishedButtonObject;
    Ref<SceneObject> closeButtonObject;

    void RefreshGraphic();

private:
    void RefreshGraphic_Buttons();
    void RefreshGraphic_OnFirstOpen();
};
