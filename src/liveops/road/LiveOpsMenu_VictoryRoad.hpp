#pragma once

#include "liveops/common/LiveOpsMenuBase.hpp"
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"

class HUDButton_Play;
class LiveOpsMenu_VictoryRoadGraphic;
class LiveOpsMenu_VictoryRoad_ShowEnd;
class LiveOpsMenu_VictoryRoad_ShowStart;

/// The road's menu. Opening it ends a lost road, and closing it pays and ends a finished one.
class LiveOpsMenu_VictoryRoad final : public LiveOpsMenuBase<LiveOpsScriptable_VictoryRoad> {
public:
    Ref<HUDButton_Play> playButton;
    Ref<LiveOpsMenu_VictoryRoadGraphic> graphic;
    // Templates.
    Ref<LiveOpsMenu_VictoryRoad_ShowEnd> menuShowEnd;
    Ref<LiveOpsMenu_VictoryRoad_ShowStart> liveOps_showStart;

    void MenuClose() override;

private:
    void AwakeExtra() override;
    void OnOpenRefreshMenu() override;
    void OnShowStart();

    Ref<LiveOpsMenu_VictoryRoad_ShowEnd> _currentMenuShowEnd;
};
