#pragma once

#include "liveops/common/LiveOpsMasterBase.hpp"
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"

/// Runs the road: turns each level's result into a stage, and has the menu show it.
class LiveOpsMaster_VictoryRoad final : public LiveOpsMasterBase<LiveOpsScriptable_VictoryRoad> {
public:
    void OnFakeResultUpdate(const PlayerLevelResult& result) override { TakeResult(result); }

    void HandleCreated() override;
    void HandleDisabled() override;

private:
    void OnPlayerResultUpdate() override;
    void TakeResult(const PlayerLevelResult& result);
    void ResultUpdate(const PlayerLevelResult& result);
};

/// Invites the player to the road.
class LiveOpsEntryMenu_VictoryRoad final : public LiveOpsEntryMenuBase<LiveOpsScriptable_VictoryRoad> {};

/// The road's button, which shows while there is a stage to play or a prize to take.
class LiveOpsHUDButton_VictoryRoad final : public LiveOpsHUDButtonBase<LiveOpsScriptable_VictoryRoad> {
    bool CanHUDActive() const override;
};
