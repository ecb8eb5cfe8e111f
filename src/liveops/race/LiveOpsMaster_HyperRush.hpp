#pragma once

#include "liveops/common/LiveOpsMasterBase.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"

/// Runs the race. A level's result changes nothing here: its points come by way of the HUD button.
class LiveOpsMaster_HyperRush final : public LiveOpsMasterBase<LiveOpsScriptable_HyperRush> {
public:
    void OnFakeResultUpdate(const PlayerLevelResult& result) override { ResultUpdate(result); }

private:
    void OnPlayerResultUpdate() override {
        const bool isJoined = liveOpsSO->IsActiveState() || liveOpsSO->CompareCurrentState(LiveOpsState::Expired);
        if (isJoined && playerDataHolder->LastLevelResult) {
            ResultUpdate(*playerDataHolder->LastLevelResult);
        }
    }

    void ResultUpdate(const PlayerLevelResult& result) {
        Log::Error("{} ResultUpdate", liveOpsSO->LiveOpsId());
        liveOpsSO->OnPlayerResultRefreshState(result);
    }
};
