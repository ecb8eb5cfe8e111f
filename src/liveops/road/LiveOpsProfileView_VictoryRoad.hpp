#pragma once

#include "liveops/common/LiveOpsParticipant.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class LiveOpsScriptable_VictoryRoad;
class ProfileVisualView;
class UiParticle;

/// One figure of the road's crowd. Its places are local to its parent, so they hold while the menu moves.
class LiveOpsProfileView_VictoryRoad : public Component {
public:
    Ref<ProfileVisualView> profileVisualView;
    /// Picks the player out of the crowd.
    Ref<SceneObject> playerMark;
    Ref<LiveOpsScriptable_VictoryRoad> liveOpsSoVictoryRoad;
    /// The height of a jump along its way, as a share of `yOffsetMax`.
    AnimationCurve jumpCurve;
    float yOffsetMax = 300;
    Vector2 jumpDelayRangeWin{0.6f, 1.5f};
    Vector2 jumpDelayRangeLose{0.4f, 0.8f};
    float playerJumpDelayFactor = 1;
    float jumpDuration = 1;
    Ref<UiParticle> waterParticlePref;
    // For the sounds and motions of a jump's two endings.
    Event<> OnLanded;
    Event<> OnSplashed;

    /// Called on the template.
    LiveOpsProfileView_VictoryRoad& Create(SceneObject& parent, const LiveOpsParticipant& data) const;

    const LiveOpsParticipantData& GetData() const { return *_data; }
    bool IsPlayer() const { return GetData().isPlayer; }
    void SetInitialData(Vector3 localPos, Vector3 center);
    /// A loser falls into the water, and is left out of later crowds.
    void StartJump(Vector3 center, bool isLoser);

    void HandleEnabled() override { LoseParticleActivation(false); }
    void HandleDisabled() override { StopJump(); }

private:
    float GetJumpDelay(bool isLoser) const;
    Routine Jump(float delay, bool isLoser);
    void StopJump();
    void LoseParticleActivation(bool active);

    LiveOpsParticipant _data;
    Vector3 localPosToStage;
    Vector3 destinationCenterPos;
    Ref<UiParticle> _waterParticleInstance;
    RoutineHandle jump_;
};
