#pragma once

#include "liveops/common/LiveOpsMasterBase.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"

/// Runs the race. A level's result changes nothing here: its points come by way of the HUD button.
class LiveOpsMaster_HyperRush final : public LiveOpsMasterBase<LiveOpsScriptable_HyperRush> {
public:
    void OnFakeResultUpdate(const PlayerLevelResult&) override { LogResult(); }

private:
    void OnPlayerResultUpdate() override {
        if (liveOpsSO->IsActiveState() || liveOpsSO->CompareCurrentState(LiveOpsState::Expired)) {
            LogResult();
        }
    }

    void LogResult() const { Log::Error("{} ResultUpdate", liveOpsSO->LiveOpsId()); }
};
