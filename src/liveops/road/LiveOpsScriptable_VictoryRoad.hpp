#pragma once

#include "liveops/common/LiveOpsScriptable.hpp"

class PrefInt;
class RemoteHolder_ABTest;

/// The road: every level played is a stage, one loss ends it, and whoever is left after the last stage shares the
/// prize.
class LiveOpsScriptable_VictoryRoad final : public LiveOpsScriptableBase<LiveOpsScriptable_VictoryRoad> {
public:
    static constexpr int kGrandPrize = 10000;
    /// The `score1` of a participant that has fallen off.
    static constexpr int kFallen = -1;

    Ref<RemoteHolder_ABTest> remoteABTestSo;
    int participantCountTotal = 10;
    /// By stage number, from 0 to `stageTotal`: the most and the fewest that remain on reaching it.
    std::vector<Vector2> participantRemainChances;
    int stageTotal = 7;
    bool isFakeWin = false;

    // These trail the saved values until the menu has shown the change.
    int participantCountShow = 0;
    int stageNumberShow = 0;

    int ParticipantCountTotal() const { return participantCountTotal; }
    int ParticipantRemainCount() const;
    int StageNumberReached() const;
    bool IsLastStage() const { return StageNumberReached() == stageTotal; }
    /// In gems.
    int FinalReward() const;
    bool CanShowHud() const override;

    /// Moves one stage on, and thins the field.
    void ReachNextStage();
    void MarkProgressAsShown();
    void EraseSaved() override;

    // For testers.
    void OnFakeResultUpdate();
    void FakeStartAgain_OnPlay();

private:
    PrefInt& SavedRemainCount() const;
    PrefInt& SavedStageNumber() const;
    int levelUnlock() const override;
    LiveOpsParticipantRoster CreateRoster() const override { return DrawParticipants(participantCountTotal); }
    void OnCallActiveState() override;
    std::string FinishMessage() override;
};
