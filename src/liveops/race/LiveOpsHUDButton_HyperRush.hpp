#pragma once

#include "liveops/common/LiveOpsHUDButtonBase.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"

/// The race's button. The points of a won level drop into it as the home scene opens.
class LiveOpsHUDButton_HyperRush final : public LiveOpsHUDButtonBase<LiveOpsScriptable_HyperRush> {
public:
    Ref<SceneObject> dropRewardItemPoint;

    /// For testers.
    void FakeDrop();

    void HandleStarted() override { DropScore(); }

private:
    bool CanHUDActive() const override;
    void DropScore();
    Routine DropAtFrameEnd();
    void OnScoreReceive(int score) { OnReceiveRewardEvent.Raise(score); }
};
